#pragma once

#include <optional>
#include <string>

#include "editor/controls.h"
#include "editor/legend.h"

namespace umberlok {

class oEditButton : public Button {
    Picture pressedPicture() const override;
};

class oNewButton : public Button {
    Picture pressedPicture() const override;
};

class oTestButton : public Button {
    Picture pressedPicture() const override;
};

// The level editor. No way out of it loses the level without asking first.
class oLevelEditor : public Instance {
public:
    enum State {
        GET_FILE_NAME,
        EDIT,
        INFO_NAME,
        INFO_AUTHOR,
        INFO_MUSIC,
        INFO_LIFE,
        INFO_BOMBS,
        INFO_ROPE,
        INFO_NEXT,
        EXIT,
        NEW,
        EDIT_DOOR,
        EDIT_MSG,
    };

    void create() override;
    void onKey(const KeyEvent& event) override;
    void onMouse(const MouseEvent& event) override;
    void step() override;
    void draw() override;
    void roomEnd() override;

    State status = GET_FILE_NAME;
    std::string levelName;
    CustomLevel level;

private:
    void enter(State state);
    void open(const std::string& name, std::optional<CustomLevel> found);
    std::string& fieldOf(State state);
    bool isInCellText() const { return status == EDIT_DOOR || status == EDIT_MSG; }

    void keyInEdit(int key);
    void keyInQuestion(int key);
    void keyInText(int key);
    void acceptText();
    void editTextUnderCursor();
    void startTest();

    void select(Palette palette, int entry);
    const LegendEntry& selected() const { return unlockedEntriesOf(dropSelect)[dropVal]; }
    void useBrush();
    void scrCreateTile(char32_t symbol, Point corner);

    // In editor_panels.cpp.
    void makeButtons();
    static void placeButtons();
    void drawBar() const;
    void drawOpening() const;
    void drawInformation() const;
    void drawQuestion() const;
    void drawTextBox(const std::string& label) const;

    std::string textEdit;  // what is being typed, which changes nothing until Enter
    int editedCell = 0;
    Palette dropSelect = BLOCKS;
    int dropVal = 0;
    std::optional<Point> lastStroke;  // where the brush was, while it is down
    bool justResumed = false;         // the keys of this frame were meant for a text
    bool saveFailed = false;
};

}  // namespace umberlok
