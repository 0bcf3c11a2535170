#pragma once
// A menu item of three sprites made from picture files (normal, selected, optional disabled).

#include "engine/MenuItemSprite.h"

#include <string>

namespace engine {

class MenuItemImage : public MenuItemSprite {
public:
    // An empty selected or disabled name leaves that state without its own sprite.
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled = "", Callback callback = {});
};

}  // namespace engine
