/*
 * Gathers the pictures whose names match the patterns, with their frames, origins and masks, and
 * saves them as one contact sheet.
 */
#include "assets/pictures/sheet.h"

#include "lab/commands.h"
#include "lab/images.h"

namespace umberlok::lab {

void sheet(const SheetOptions& options) {
    // One store serves every framesOf call below.
    PictureStore store;
    std::vector<assets::Exhibit> exhibits;
    for (const Picture picture : allPictures()) {
        const std::string name(picture->name);
        if (!assets::matchesAny(name, options.patterns)) continue;
        const Rect& box = picture->mask;
        const assets::Mask mask{
            box.left, box.top, box.right, box.bottom, {picture->discs.begin(), picture->discs.end()}};
        const assets::Layout layout{
            picture->width, picture->height, picture->frames, {picture->originX, picture->originY}, mask};
        exhibits.push_back({name, layout, framesOf(picture, store)});
    }
    // Nothing is written in this case, so a mistyped pattern gives a message and not an empty
    // sheet.
    if (exhibits.empty()) throw std::runtime_error("no picture matches '" + options.patterns + "'");
    savePng(assets::contactSheet(exhibits, {options.scale, options.masks}), options.output);
}

}  // namespace umberlok::lab
