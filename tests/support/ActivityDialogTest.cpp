/*
 * Prepares a scene for dialog tests and gives them helpers that look up nodes by name and replace
 * single Java-side methods. The lookups tolerate a missing node, so a test fails on an expectation
 * and not on a null pointer.
 */
#include "tests/support/ActivityDialogTest.h"

#include "common/PUI.h"
#include "engine/BitmapLabel.h"
#include "engine/Button.h"
#include "engine/JniHelper.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/TestDriver.h"
#include "platform/JavaPlugin.h"

#include <algorithm>

// The manager is started before the sheets are loaded and the scene is run; derived fixtures
// should call this first, as layer is null until then.
void ActivityDialogTest::SetUp() {
    ManagerTest::SetUp();
    startManager();
    for (const char* sheet : {"pic/ui/ui_dialog", "pic/ui/ui_activity", "pic/ui/ui_activity_more"}) {
        PUI::of_add_cache(sheet);
    }
    engine::Scene* scene = engine::Scene::create();
    engine::TestDriver::runScene(scene);
    layer = engine::Layer::create();
    scene->addChild(layer);
}

// Null both when the name is not found and when the node is no button.
engine::Button* ActivityDialogTest::button(engine::Node* root, const std::string& name) {
    return dynamic_cast<engine::Button*>(PUI::of_find_by_name(root, name));
}

bool ActivityDialogTest::isShown(engine::Node* root, const std::string& name) {
    engine::Node* node = PUI::of_find_by_name(root, name);
    return node != nullptr && node->isVisible();
}

std::string ActivityDialogTest::labelText(engine::Node* root, const std::string& name) {
    auto* label = dynamic_cast<engine::BitmapLabel*>(PUI::of_find_by_name(root, name));
    // The marker keeps a missing label apart from one with an empty text.
    return label != nullptr ? label->getString() : "<no label>";
}

void ActivityDialogTest::answerWeekday(long long weekday) {
    engine::JniHelper::instance().registerStaticMethod(platform::kVornePubClassPath, "of_get_weekday", "()J",
                                                       [weekday](const engine::JniArguments&) {
                                                           // The weekday is captured by value, because the
                                                           // registered function outlives this call.
                                                           return static_cast<std::int64_t>(weekday);
                                                       });
}

void ActivityDialogTest::catchEvents() {
    engine::JniHelper::instance().registerStaticMethod(
        platform::kVornePubClassPath, "of_satcic_dakto_track", "(Ljava/lang/String;)V",
        [this](const engine::JniArguments& arguments) {
            // Writes to this fixture, so the registration must not be used after the test object
            // is gone.
            events.push_back(engine::JniHelper::textArgument(arguments, 0));
            return engine::JniValue{std::int64_t{0}};
        });
}

bool ActivityDialogTest::sent(const std::string& text) const {
    return std::any_of(events.begin(), events.end(),
                       [&text](const std::string& event) { return event.find(text) != std::string::npos; });
}
