#pragma once
// Scene-graph helpers every screen, dialog and board effect uses: finding and setting layout nodes by name,
// layouts played as dialogs and movies, sprites fitted to places, sprite sheets (some scrambled) loaded into the
// frame cache, buttons switched in whole subtrees, the gray shader and particle scaling. Every function takes
// null nodes and missing names and then does nothing (or answers null).

#include "engine/GLProgramCache.h"
#include "engine/Geometry.h"

#include <functional>
#include <string>

namespace engine {
class BitmapLabel;
class Button;
class Menu;
class MenuItemImage;
class MenuItemSprite;
class Node;
class ParticleSystem;
class Sprite;
class Texture2D;
}  // namespace engine

namespace PUI {

// The layout of the top message banner.
inline constexpr const char* kMessageTopLayout = "csb/tovelbraskquorp_ui_2021/panel_message_top_pub.csb";
inline constexpr int kMessageTopZOrder = 9999;
// The name the shared gray program is kept under in the engine's program cache; the renderer draws nodes
// holding it in gray.
inline constexpr const char* kGrayProgramName = engine::GLProgramCache::kGrayProgram;
inline constexpr const char* kGrayVertexShader = "shader/gray.vsh";
inline constexpr const char* kGrayFragmentShader = "shader/gray.fsh";
// Particle systems thinned by `of_remove_particles` keep at most this many particles.
inline constexpr int kRemovedParticlesMax = 3;

// --- Finding and setting nodes.

// The root's direct child of that name if there is one, else the first hit searching each child's subtree the
// same way, in child order (a direct child wins over a deeper node; the earlier subtree wins). The root itself
// is not tested; null for a null root or an empty name.
engine::Node* of_find_by_name(engine::Node* root, const std::string& name);
// Finds the node and sets its visibility; answers it or null.
engine::Node* of_find_by_name_set_visible(engine::Node* root, const std::string& name, bool visible);
// Finds the node and, when it is a button, enables or disables it; answers the button or null.
engine::Button* of_find_by_name_set_enable(engine::Node* root, const std::string& name, bool enabled);
// Finds the node and, when it is a bitmap-font label, sets its text; answers the label or null.
engine::BitmapLabel* of_find_by_name_textbmfont_set_text(engine::Node* root, const std::string& name,
                                                          const std::string& text);
void of_node_set_visible(engine::Node* node, bool visible);
// Hides every direct child of the named node (not the node itself, nor deeper nodes).
void of_hide_allchildren(engine::Node* root, const std::string& name);
// Among the named node's direct children shows those whose names end with "_" + language and hides the rest;
// when none is shown, the last child ending with "_en" (English is the fallback) is shown.
void of_language_hide_and_show(engine::Node* root, const std::string& name, const std::string& language);
// Runs a new timeline of the layout file on the named node, from frame 0, looping or once.
void of_play_node_csb_action(engine::Node* root, const std::string& name, const std::string& layout, bool loop);

// --- Layouts as dialogs and movies. Each loads the layout's node and a timeline of the same file and runs the
// timeline on the node; a null parent loads nothing and answers null.

// The layout scaled, centred in the visible area and added at the z-order, its timeline played once from frame 0
// to the end frame (to its last frame when the end frame is negative). Answers the layout node.
engine::Node* of_create_dialog(engine::Node* parent, const std::string& layout, int z_order, float scale,
                               int end_frame);
// The same; with an end frame that is not negative, the callback also runs when that frame is reached.
engine::Node* of_create_dialog(engine::Node* parent, const std::string& layout, int z_order, float scale,
                               int end_frame, const std::function<void()>& on_last_frame);
// The layout at (x, y), scaled, played once from frame 0; it removes itself at its last frame.
engine::Node* of_create_movie_by_csb_once(engine::Node* parent, const std::string& layout, float x, float y,
                                          int z_order, float scale);
// The same, staying on its last frame.
engine::Node* of_create_movie_by_csb_retain(engine::Node* parent, const std::string& layout, float x, float y,
                                            int z_order, float scale);
// The same, looping from frame 0 for ever.
engine::Node* of_create_movie_by_csb_repeatforever(engine::Node* parent, const std::string& layout, float x,
                                                   float y, int z_order, float scale);
// The top message banner: at the visible area's top-left corner, as wide as the visible area, played once and
// removed at its last frame; under its "node_message" only the child named by the key is shown.
engine::Node* of_create_message_top(engine::Node* layer, const std::string& message_key);

// --- Sprites, textures and menus. Every sprite made is added to the parent, which holds it.

// A sprite of the picture file filling the rectangle (in the parent's space): at its centre, scaled per axis to
// the rectangle's size over the texture's pixel size (1 on an axis where that size is 0).
engine::Sprite* of_create_sprite_by_rect(engine::Node* parent, const engine::Rect& rect, const std::string& file,
                                         int z_order);
// The same from a cached sprite frame, scaled by the sprite's content size.
engine::Sprite* of_create_sprite_by_rect_frame(engine::Node* parent, const engine::Rect& rect,
                                               const std::string& frame_name, int z_order);
// A sprite of the picture file at (x, y), scaled per axis to width (height) over its content width (height)
// where width (height) is above 0.
engine::Sprite* of_create_sprite_by_position(engine::Node* parent, float x, float y, float width, float height,
                                             const std::string& file, int z_order);
engine::Sprite* of_create_sprite_by_position(engine::Node* parent, float x, float y, const std::string& file,
                                             int z_order);
engine::Sprite* of_create_sprite_by_position_frame(engine::Node* parent, float x, float y, float width,
                                                   float height, const std::string& frame_name, int z_order);
engine::Sprite* of_create_sprite_by_position_frame(engine::Node* parent, float x, float y,
                                                   const std::string& frame_name, int z_order);
// Sets the sprite's texture to the picture file when the sprite, the name and the file exist; else nothing.
void of_sprite_set_texture(engine::Sprite* sprite, const std::string& file);
// Draws the node with the gray program, built once from the gray shader files and shared by every node. Nothing
// changes when the shader files cannot be built.
void of_node_set_gray(engine::Node* node);
// Loads a sprite sheet into the frame cache: "name" reads "name.plist" on the picture it names; "name,e" (or
// ",E") reads it on the un-scrambled "name.png". An empty spec does nothing.
void of_add_cache(const std::string& sheet_spec);
// The texture of a scrambled picture file: its scrambled window inverted back, then decoded in memory. Cached
// in the texture cache under the file's full path. Null (and recorded missing) when it does not decode.
engine::Texture2D* of_get_texture_decode(const std::string& file);
// Places the item at (x, y), scaled like `of_create_sprite_by_position`, and adds it to the menu at the
// z-order. Answers the item; null for a null menu or item.
engine::MenuItemImage* of_set_menuitemimage(engine::Menu* menu, float x, float y, float width, float height,
                                            int z_order, engine::MenuItemImage* item);
// Places the item at (x, y) unscaled and adds it to the menu at the z-order.
engine::MenuItemImage* of_set_menuitemimage(engine::Menu* menu, float x, float y, int z_order,
                                            engine::MenuItemImage* item);
engine::MenuItemSprite* of_set_menuitemimage(engine::Menu* menu, float x, float y, int z_order,
                                             engine::MenuItemSprite* item);

// --- Buttons and particles.

// Disables the node when it is a button or a menu; otherwise every button and menu below it, recursively (the
// children of a button or a menu are not visited).
void of_set_buttons_disabled(engine::Node* node);
void of_set_buttons_enabled(engine::Node* node);
// Kept for its callers; buttons have no extra effect.
void of_set_ui_button_effect(engine::Button* button, const std::string& name);
// Multiplies the start and end sizes and their variances, the speed and its variance, the gravity, the node's
// position and the emitter's position variance by the factor. An end size that keeps the start size stays so.
void of_scale_particle(engine::ParticleSystem* system, float factor);
// Each particle system among the children (searched through every child that is not one) is hidden and keeps
// at most `kRemovedParticlesMax` particles.
void of_remove_particles(engine::Node* node);

// --- Kept for their callers: translation is done by the language variants.

// Walks the subtree and changes nothing.
void of_translate_by_language(engine::Node* node, const std::string& language);
// Whether the node is a button, a sprite, an image view (false for null).
bool of_translate_by_language_button(engine::Node* node, const std::string& language);
bool of_translate_by_language_sprite(engine::Node* node, const std::string& language);
bool of_translate_by_language_imageview(engine::Node* node, const std::string& language);
// The node's rectangle in world space (empty for null); changes nothing.
engine::Rect of_show_ad_ori(engine::Node* node, engine::Node* other);

}  // namespace PUI
