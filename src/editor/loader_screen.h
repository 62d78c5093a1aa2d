#pragma once

#include <string>
#include <vector>

#include "editor/controls.h"

namespace umberlok {

class oPageUp : public Clickable {};
class oPageDown : public Clickable {};

// A row of the list.
class oMenuSel : public Clickable {
public:
    void draw() override;

    std::string name;
};

class oLoadButton : public Button {
    Picture pressedPicture() const override;
};

// The board on which a custom level is picked from a list or named by typing. It goes when the level is built.
class oLevelMenu : public Instance {
public:
    void create() override;
    void onKey(const KeyEvent& event) override;
    void step() override;
    void draw() override;
    void onDestroy() override;
    void roomEnd() override;

    std::string levelName;

private:
    int numPages() const;
    void turnTo(int newPage);
    void pick(oMenuSel& row);
    void load();

    std::vector<std::string> levelList;
    int page = 1;
    int msgTimer = 0;  // while it runs, the last name is reported missing
};

}  // namespace umberlok
