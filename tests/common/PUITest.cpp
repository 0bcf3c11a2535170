#include "common/PUI.h"

#include "engine/BitmapLabel.h"
#include "engine/Button.h"
#include "engine/LayoutLoader.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/RefPtr.h"
#include "engine/TestDriver.h"

#include "tests/support/EngineSceneTest.h"
#include "tests/support/TempAssetRoot.h"

#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::RefPtr;
using engine::Size;
using engine::TestDriver;
using engine::Vec2;

// A 400 x 300 dialog whose probe's opacity reads the frame shown (2 per frame, 0 to 200 over frames 0 to 100).
const char* const kDialog = R"({
  "node": {
    "name": "csbnode_test", "size": [400, 300],
    "children": [
      {"type": "Button", "name": "button_ok", "normal": "pic/ok.png", "position": [100, 100], "size": [80, 40]},
      {"type": "BitmapLabel", "name": "label_score", "text": "0", "font": "number/fnt_blue.fnt"},
      {"type": "Node", "name": "node_box", "children": [
        {"type": "Button", "name": "button_inner", "normal": "pic/inner.png"},
        {"type": "Sprite", "name": "sp_icon"}
      ]},
      {"type": "Node", "name": "node_probe", "opacity": 255}
    ]
  },
  "timeline": {"length": 100, "nodes": {
    "node_probe": {"opacity": [{"frame": 0, "value": 0}, {"frame": 100, "value": 200}]}
  }}
})";

// A half-second movie with the same probe (opacity 0 to 60 over frames 0 to 30).
const char* const kMovie = R"({
  "node": {"children": [{"type": "Node", "name": "node_probe"}]},
  "timeline": {"length": 30, "nodes": {
    "node_probe": {"opacity": [{"frame": 0, "value": 0}, {"frame": 30, "value": 60}]}
  }}
})";

const char* const kBanner = R"({
  "node": {
    "size": [360, 100],
    "children": [{"type": "Node", "name": "node_message", "children": [
      {"type": "Node", "name": "msg_no_coins"}, {"type": "Node", "name": "msg_no_lives"},
      {"type": "Node", "name": "msg_other"}
    ]}]
  },
  "timeline": {"length": 30}
})";

Node* addNamed(Node* parent, const std::string& name) {
    Node* child = Node::create();
    child->setName(name);
    parent->addChild(child);
    return child;
}

int probeOpacity(Node* layout) {
    return PUI::of_find_by_name(layout, "node_probe")->getOpacity();
}

class PUITest : public EngineSceneTest {
protected:
    void SetUp() override {
        EngineSceneTest::SetUp();
        TestDriver::setVisibleSize(Size(720, 1280));
        assets.write("csb/dialog.csb", kDialog);
        assets.write("csb/movie.csb", kMovie);
        assets.write(PUI::kMessageTopLayout, kBanner);
    }

    TempAssetRoot assets;
};

TEST_F(PUITest, FindsSetsAndClicksTheNodesOfALayout) {
    Node* root = PUI::of_create_dialog(node, "csb/dialog.csb", 0, 1, -1);
    int clicks = 0;
    engine::Button* ok = PUI::of_find_by_name_set_enable(root, "button_ok", false);
    ASSERT_NE(ok, nullptr);
    ok->setClickCallback([&](Node* sender) { clicks += sender == ok ? 1 : 100; });
    EXPECT_FALSE(TestDriver::click(ok));
    EXPECT_EQ(PUI::of_find_by_name_set_enable(root, "button_ok", true), ok);
    EXPECT_TRUE(TestDriver::click(ok));
    EXPECT_EQ(clicks, 1);

    // Each setter answers null for a node of another kind or a missing name, changing nothing.
    EXPECT_EQ(PUI::of_find_by_name_set_enable(root, "label_score", false), nullptr);
    EXPECT_EQ(PUI::of_find_by_name_textbmfont_set_text(root, "button_ok", "7"), nullptr);
    EXPECT_EQ(PUI::of_find_by_name_set_visible(root, "node_none", false), nullptr);
    engine::BitmapLabel* score = PUI::of_find_by_name_textbmfont_set_text(root, "label_score", "42");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->getString(), "42");

    Node* icon = PUI::of_find_by_name_set_visible(root, "sp_icon", false);
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->isVisible());
    PUI::of_node_set_visible(icon, true);
    EXPECT_TRUE(icon->isVisible());
    PUI::of_node_set_visible(nullptr, true);

    PUI::of_hide_allchildren(root, "node_box");
    EXPECT_TRUE(PUI::of_find_by_name(root, "node_box")->isVisible());
    EXPECT_FALSE(PUI::of_find_by_name(root, "button_inner")->isVisible());
    EXPECT_FALSE(icon->isVisible());
    EXPECT_TRUE(ok->isVisible());
}

TEST_F(PUITest, FindByNamePrefersADirectChildThenTheEarlierSubtree) {
    Node* root = Node::create();
    Node* first = addNamed(root, "first");
    Node* deep_target = addNamed(addNamed(first, "middle"), "target");
    Node* deep_shared = addNamed(addNamed(first, "middle2"), "shared");
    Node* second = addNamed(root, "second");
    Node* shallow_shared = addNamed(second, "shared");
    Node* direct_target = addNamed(root, "target");
    addNamed(second, "");
    struct Case {
        Node* root;
        const char* name;
        Node* expected;
    };
    const std::vector<Case> cases = {
        {root, "target", direct_target},  // a direct child wins over a deeper node of an earlier subtree
        {root, "shared", deep_shared},    // the earlier subtree wins, however deep
        {first, "target", deep_target},   {second, "shared", shallow_shared},
        {root, "", nullptr},              // even though a node has an empty name
        {root, "absent", nullptr},        {nullptr, "target", nullptr},
        {first, "first", nullptr},        // the root itself is not tested
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PUI::of_find_by_name(c.root, c.name), c.expected) << c.name;
    }
    EXPECT_NE(deep_target, direct_target);
}

TEST_F(PUITest, TheLanguageVariantShowsWithEnglishAsTheFallback) {
    struct Case {
        std::vector<std::string> children;
        const char* language;
        std::vector<bool> visible;
    };
    const std::vector<Case> cases = {
        {{"t_en", "t_zh", "title"}, "de", {true, false, false}},
        {{"t_en", "t_zh", "title"}, "zh", {false, true, false}},
        {{"t_en", "t_zh", "title"}, "en", {true, false, false}},
        {{"a_en", "b_en", "c_fr"}, "de", {false, true, false}},  // the last English child
        {{"_en", "t_zh"}, "de", {false, false}},                 // "_en" alone is no variant
        {{"t_de", "u_de", "t_en"}, "de", {true, true, false}},
        {{"x", "y"}, "", {false, false}},
    };
    for (const Case& c : cases) {
        Node* root = Node::create();
        Node* variants = addNamed(root, "node_title");
        for (const std::string& name : c.children) {
            addNamed(variants, name)->setVisible(name == "x");
        }
        PUI::of_language_hide_and_show(root, "node_title", c.language);
        for (std::size_t i = 0; i < c.children.size(); ++i) {
            EXPECT_EQ(variants->getChildren()[i]->isVisible(), c.visible[i]) << c.language << ": " << c.children[i];
        }
    }
    PUI::of_language_hide_and_show(nullptr, "node_title", "en");
}

TEST_F(PUITest, ButtonsAndMenusAreSwitchedAsAWholeThroughTheTree) {
    Node* root = Node::create();
    engine::MenuItem* item = engine::MenuItem::create();
    engine::Menu* menu = engine::Menu::create({item});
    root->addChild(menu);
    engine::Button* deep = engine::Button::create();
    addNamed(addNamed(root, "node_a"), "node_b")->addChild(deep);
    engine::Button* outer = engine::Button::create();
    engine::Button* inside_button = engine::Button::create();
    outer->addChild(inside_button);
    root->addChild(outer);

    PUI::of_set_buttons_disabled(root);
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_TRUE(item->isEnabled());  // the menu, not its items one by one
    EXPECT_FALSE(deep->isEnabled());
    EXPECT_FALSE(outer->isEnabled());
    EXPECT_TRUE(inside_button->isEnabled());  // a button's own children are not visited

    inside_button->setEnabled(false);
    PUI::of_set_buttons_enabled(root);
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_TRUE(deep->isEnabled());
    EXPECT_TRUE(outer->isEnabled());
    EXPECT_FALSE(inside_button->isEnabled());

    PUI::of_set_buttons_disabled(deep);
    EXPECT_FALSE(deep->isEnabled());
    PUI::of_set_buttons_disabled(nullptr);
}

TEST_F(PUITest, ParticleSystemsScaleAndThinOut) {
    engine::ParticleSettings settings;
    settings.start_size = 10;
    settings.start_size_variance = 2;
    settings.end_size = 20;
    settings.end_size_variance = 4;
    settings.speed = 100;
    settings.speed_variance = 10;
    settings.gravity = Vec2(1, -50);
    settings.position_variance = Vec2(5, 6);
    settings.total_particles = 50;
    settings.life = 1;
    engine::ParticleSystem* system = engine::ParticleSystem::createWithSettings(settings);
    system->setPosition(7, 8);
    PUI::of_scale_particle(system, 3);
    const engine::ParticleSettings& scaled = system->settings();
    EXPECT_FLOAT_EQ(scaled.start_size, 30);
    EXPECT_FLOAT_EQ(scaled.start_size_variance, 6);
    EXPECT_FLOAT_EQ(scaled.end_size, 60);
    EXPECT_FLOAT_EQ(scaled.end_size_variance, 12);
    EXPECT_FLOAT_EQ(scaled.speed, 300);
    EXPECT_FLOAT_EQ(scaled.speed_variance, 30);
    EXPECT_EQ(scaled.gravity, Vec2(3, -150));
    EXPECT_EQ(scaled.position_variance, Vec2(15, 18));
    EXPECT_EQ(system->getPosition(), Vec2(21, 24));
    EXPECT_FLOAT_EQ(scaled.life, 1);

    settings.end_size = engine::ParticleSettings::kSizeSameAsStart;
    engine::ParticleSystem* same_size = engine::ParticleSystem::createWithSettings(settings);
    PUI::of_scale_particle(same_size, 3);
    EXPECT_FLOAT_EQ(same_size->settings().end_size, engine::ParticleSettings::kSizeSameAsStart);
    PUI::of_scale_particle(nullptr, 3);

    Node* root = Node::create();
    root->addChild(system);
    Node* plain = addNamed(root, "node_plain");
    settings.total_particles = 2;
    engine::ParticleSystem* small = engine::ParticleSystem::createWithSettings(settings);
    plain->addChild(small);
    PUI::of_remove_particles(root);
    EXPECT_EQ(system->settings().total_particles, PUI::kRemovedParticlesMax);
    EXPECT_FALSE(system->isVisible());
    EXPECT_EQ(small->settings().total_particles, 2);
    EXPECT_FALSE(small->isVisible());
    EXPECT_TRUE(plain->isVisible());
    PUI::of_remove_particles(nullptr);
}

TEST_F(PUITest, ADialogIsScaledCentredAndPlaysToItsEndFrame) {
    struct Case {
        float scale;
        int end_frame;
        Vec2 position;
        int frames_to_end;
        int last_opacity;
    };
    const Case cases[] = {
        {1.5f, -1, {60, 415}, 100, 200},  // (720 - 600) / 2, (1280 - 450) / 2
        {1, 80, {160, 490}, 80, 160},
        {0.5f, 0, {260, 565}, 0, 0},
    };
    for (const Case& c : cases) {
        int callbacks = 0;
        Node* root = PUI::of_create_dialog(node, "csb/dialog.csb", 7, c.scale, c.end_frame, [&] { ++callbacks; });
        EXPECT_EQ(root->getParent(), node);
        EXPECT_EQ(root->getLocalZOrder(), 7);
        EXPECT_FLOAT_EQ(root->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(root->getScaleY(), c.scale);
        EXPECT_EQ(root->getPosition(), c.position);
        EXPECT_EQ(probeOpacity(root), 0);
        if (c.frames_to_end > 0) {
            TestDriver::stepFrames(c.frames_to_end - 1);
            EXPECT_EQ(probeOpacity(root), 2 * (c.frames_to_end - 1));
        }
        TestDriver::step();
        EXPECT_EQ(probeOpacity(root), c.last_opacity);
        TestDriver::stepFrames(30);
        EXPECT_EQ(probeOpacity(root), c.last_opacity) << "once, never looping";
        // The callback runs at the end frame given; a play to the last frame takes none.
        EXPECT_EQ(callbacks, c.end_frame >= 0 ? 1 : 0) << c.end_frame;
        root->removeFromParent();
    }
    EXPECT_EQ(PUI::of_create_dialog(nullptr, "csb/dialog.csb", 0, 1, -1), nullptr);
}

TEST_F(PUITest, MoviesRemoveThemselvesStayOrLoop) {
    enum class Kind { Once, Retain, Forever };
    struct Case {
        Kind kind;
        const char* layout;
        int last_frame;
    };
    const Case cases[] = {
        {Kind::Once, "csb/movie.csb", 30},
        {Kind::Retain, "csb/movie.csb", 30},
        {Kind::Forever, "csb/movie.csb", 30},
        // A missing layout still ends its movie, after the stand-in's one second.
        {Kind::Once, "csb/missing_movie.csb", engine::LayoutLoader::kMissingLastFrame},
    };
    for (const Case& c : cases) {
        Node* (*create)(Node*, const std::string&, float, float, int, float) =
            c.kind == Kind::Once     ? PUI::of_create_movie_by_csb_once
            : c.kind == Kind::Retain ? PUI::of_create_movie_by_csb_retain
                                     : PUI::of_create_movie_by_csb_repeatforever;
        RefPtr<Node> movie = create(node, c.layout, 30, 40, 3, 2);
        EXPECT_EQ(movie->getPosition(), Vec2(30, 40));
        EXPECT_FLOAT_EQ(movie->getScale(), 2);
        EXPECT_EQ(movie->getLocalZOrder(), 3);
        TestDriver::stepFrames(c.last_frame - 1);
        EXPECT_EQ(movie->getParent(), node) << c.layout;
        TestDriver::step();
        EXPECT_EQ(movie->getParent() == nullptr, c.kind == Kind::Once) << c.layout;
        if (c.kind != Kind::Once) {
            TestDriver::stepFrames(10);
            EXPECT_EQ(probeOpacity(movie.get()), c.kind == Kind::Retain ? 60 : 20);
            movie->removeFromParent();
        }
    }
    EXPECT_EQ(PUI::of_create_movie_by_csb_once(nullptr, "csb/movie.csb", 0, 0, 0, 1), nullptr);
}

TEST_F(PUITest, ATimelinePlaysOnANamedNodeOfAnotherLayout) {
    Node* holder = addNamed(node, "node_holder");
    addNamed(holder, "node_probe");
    for (bool loop : {false, true}) {
        PUI::of_play_node_csb_action(node, "node_holder", "csb/movie.csb", loop);
        TestDriver::stepFrames(40);
        EXPECT_EQ(probeOpacity(holder), loop ? 20 : 60);
        holder->stopAllActions();
    }
    PUI::of_play_node_csb_action(node, "node_none", "csb/movie.csb", false);
    PUI::of_play_node_csb_action(nullptr, "node_holder", "csb/movie.csb", false);
}

TEST_F(PUITest, TheTopBannerSpansTheTopShowsItsMessageAndGoes) {
    node->setPosition(100, 50);
    RefPtr<Node> banner = PUI::of_create_message_top(node, "msg_no_lives");
    ASSERT_NE(banner.get(), nullptr);
    EXPECT_EQ(banner->getParent(), node);
    EXPECT_EQ(banner->getLocalZOrder(), PUI::kMessageTopZOrder);
    EXPECT_EQ(banner->getPosition(), Vec2(-100, 1230));  // the screen's (0, 1280) in the layer
    EXPECT_FLOAT_EQ(banner->getScaleX(), 2);
    EXPECT_FLOAT_EQ(banner->getScaleY(), 2);
    Node* messages = PUI::of_find_by_name(banner.get(), "node_message");
    std::vector<bool> visible;
    for (Node* child : messages->getChildren()) {
        visible.push_back(child->isVisible());
    }
    EXPECT_EQ(visible, std::vector<bool>({false, true, false}));
    TestDriver::stepFrames(30);
    EXPECT_EQ(banner->getParent(), nullptr);

    RefPtr<Node> unknown = PUI::of_create_message_top(node, "msg_none");
    for (Node* child : PUI::of_find_by_name(unknown.get(), "node_message")->getChildren()) {
        EXPECT_FALSE(child->isVisible());
    }
    EXPECT_EQ(PUI::of_create_message_top(nullptr, "msg_no_lives"), nullptr);
}

}  // namespace
