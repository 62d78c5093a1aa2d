/*
 * Compiles short picture sources held in strings and compares the result with what is expected:
 * the drawn pixels as text, the place and wording of a fault, or which generated files were
 * written again. Sources pass through galleryOf, which parses and declares them, and draw then
 * asks the gallery for the frames of the picture `s`. The sources must therefore declare an `s`,
 * unless they are meant to fail.
 */
#include <gmock/gmock.h>

#include "assets/pictures/generated_code.h"
#include "support/folders.h"

namespace umberlok::assets {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Gallery galleryOf(const std::string& source) {
    return {Palette(parseSource("all k=000000 a=ff0000 b=00ff00 c=0000ff", "palette.txt")),
            declare({{"items", parseSource(source, "test.pic")}})};
}

// The keys of the picture `s`: rows parted by '/' and frames by ' '.
std::string draw(const std::string& source) {
    Gallery gallery = galleryOf(source);
    std::string keys;
    for (const Canvas& frame : gallery.drawing(gallery.declarations().at("s")).frames) {
        for (int y = 0; y < frame.height(); ++y) {
            // A separator goes before a row, not after it, so the first row of the first frame
            // gets none and the text ends without one.
            if (!keys.empty()) keys += y == 0 ? ' ' : '/';
            for (int x = 0; x < frame.width(); ++x) keys += frame.at(x, y).key;
        }
    }
    return keys;
}

TEST(PictureCompiler, CommandsDrawWhatTheGuideSays) {
    // A line of a grid holds one row of each frame, side by side: frame 0 of `p` is ab/c. and
    // frame 1 is cc/.a, which its letters name A and É.
    const std::string parts =
        "\npart p 2x2 frames 2\nletters \"AÉ\"\ngrid\n|ab|cc|\n|c.|.a|"
        "\npicture f 1x2 origin 0,1\nletters \"B\"\ngrid\n|a|\n|b|";
    // Options work from left to right: `p` mirrored is ba/.c, and a quarter turn clockwise makes
    // that .b/ca. In a grid '.' leaves what is beneath and '_' clears it, and two frames given for
    // three start over, so the third repeats the first.
    const std::pair<std::string, std::string> cases[] = {
        {"3x1 frames 3\nfill c\ngrid\n|a._|.b.|", "ac. cbc ac."},
        {"1x1 frames 4\nframe 0,2-3\nfill a\nframe all\nfill b behind", "a b a a"},
        {"3x3\ngrid at 1,1\n|a|\noutline", ".k./kak/.k."},
        {"3x1\ngrid\n|abc|\nrecolour abc=ba.", "ba."},
        {"3x1\ngrid\n|ab.|\nfill c on a\nshift 2,0 wrap", "b.c"},
        {"3x1\ngrid\n|ab.|\nfill c on *\nmirror", ".cc"},
        {"2x2\npaste p mirror rotate 90", ".b/ca"},
        {"4x2\npaste p crop 0,0,2,1 scale 2 recolour a=c", "ccbb/ccbb"},
        {"3x2 frames 2\npaste p frames 1,0 flip at 0,0 1,1", ".a./cc. .../.c."},
        {"3x3\npaste p tile at 1,0", "bab/.c./bab"},
        {"4x3\nbox 0,0,4,3 a\nline 0,2 3,2 .", "aaaa/a..a/...."},
        {"3x3\ndisc 1,1 1 a", ".a./aaa/.a."},
        {"4x4\npolygon 0,0 3,3 0,3 a", "a.../aa../aaa./aaaa"},
        {"1x5\nbands ab in 0,1,1,4", "./a/a/b/b"},
        {"6x1\ntext p \"É A\" at 3,0 centre", "cc..ab"},
        {"2x3\ntext f \"BB\" at 0,1", "aa/bb/.."},
    };
    for (const auto& [source, keys] : cases) EXPECT_EQ(draw("picture s " + source + parts), keys) << source;
}

TEST(PictureCompiler, FaultsGiveFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"2x2\nsmudge", "test.pic:2: unknown command"},
        {"2x2\ngrid\n|aa|\n|az|", "test.pic:4: unknown colour key 'z'"},
        {"2x2\ngird\n|aa|", "test.pic:3: a row must follow 'grid', not 'gird'"},
        {"2x2\ngrid\n|aa|\n|a|", "test.pic:4: ragged"},
        {"2x2\ngrid at 1,0\n|aa|", "test.pic:2: a grid of 2x1 reaches outside"},
        {"2x2\nfill a sideways", "test.pic:2: 'fill' has no use for 'sideways'"},
        {"2x2\nframe 1", "test.pic:2: there is no frame 1"},
        {"2x2\npaste t", "test.pic:2: unknown name 't'"},
        {"2x2\npaste t\npart t 2x2\npaste s", "test.pic:4: 's' is drawn from itself"},
        {"like t\npicture t like s", "test.pic:1: 's' is like itself"},
        {"2x2\n\npart s 2x2", "test.pic:3: 's' is already declared at test.pic:1"},
        {"2x2 frames 2 mask discs 1", "test.pic:1: the mask needs one disc for each frame"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { draw("picture s " + fault.first); }, ThrowsMessage<SourceError>(HasSubstr(fault.second)));
    }
}

TEST(PictureCompiler, ARedrawLeavesTheHeadersAlone) {
    namespace fs = std::filesystem;
    const WorkingFolder scratch;
    const fs::path folder = "generated";
    const auto build = [&](const std::string& source, bool requireDrawn) {
        Gallery gallery = galleryOf(source);
        buildPictures(gallery, {folder, folder, {"items"}, requireDrawn});
    };
    EXPECT_THROW(build("picture s 2x2", true), SourceError);
    build("picture s 2x2", false);
    // Two builds in a row could leave times too close to tell apart, so the first build's files
    // are set back two hours and a rewrite shows as a jump of more than one.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
    for (const auto& file : fs::directory_iterator(folder / "pictures")) fs::last_write_time(file, longAgo);

    // The size, the mask and the pixels change but the name `s` does not, so the header must keep
    // its old time, or whatever includes it would be compiled again.
    build("picture s 3x3 mask 0,0,1,1\nfill a", true);
    const auto rewritten = [&](const char* name) {
        return fs::last_write_time(folder / "pictures" / name) > longAgo + std::chrono::hours(1);
    };
    EXPECT_FALSE(rewritten("items.h"));
    EXPECT_TRUE(rewritten("infos.cpp"));
    EXPECT_TRUE(rewritten("strips.cpp"));
}

}  // namespace
}  // namespace umberlok::assets
