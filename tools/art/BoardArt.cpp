/*
 * Gathers the generated art as a list of paths with their bytes; writing them anywhere is left to
 * the caller. The sheets come first: addSheet has a fill function put its pictures into a new
 * packer and adds the packed picture and its property list under the paths from sheetNames. Single
 * pictures follow, encoded as PNG, and then the particle files as plain text. The rows of
 * sheetNames and the calls in files are tied by index alone, so their orders have to agree.
 */
#include "tools/art/BoardArt.h"

#include "engine/Bitmap.h"
#include "engine/Image.h"
#include "tools/art/ActivitySheet.h"
#include "tools/art/ArtCanvas.h"
#include "tools/art/DialogSheet.h"
#include "tools/art/EffectSheet.h"
#include "tools/art/MenuSheet.h"
#include "tools/art/FinishSheet.h"
#include "tools/art/GardenPictures.h"
#include "tools/art/ObstacleSheet.h"
#include "tools/art/PanelSheet.h"
#include "tools/art/Palette.h"
#include "tools/art/ParticleFiles.h"
#include "tools/art/ParticleSheet.h"
#include "tools/art/PhotoPictures.h"
#include "tools/art/PieceSheet.h"
#include "tools/art/TerrainSheet.h"
#include "tools/art/ToolEffectSheet.h"
#include "tools/art/SheetPacker.h"
#include "tools/art/ShopSheet.h"
#include "tools/art/StartSheet.h"
#include "tools/art/UiParts.h"
#include "tools/art/UiSheet.h"

#include <functional>
#include <stdexcept>

namespace art {

namespace {

// Encodes one picture for the file list. An empty result counts as a failure and throws, which
// ends files() as a whole, so the caller gets no list with an empty picture in it.
std::vector<unsigned char> pngOf(const engine::Bitmap& picture) {
    std::vector<unsigned char> bytes = picture.newImage()->encodePng();
    if (bytes.empty()) {
        throw std::runtime_error("cannot encode a picture");
    }
    return bytes;
}

// Uses a new packer for each call, so the entries of one sheet cannot get into another. The fill
// parameter is a plain function pointer: it takes static methods but no lambda with captures.
void addSheet(std::vector<BoardArt::File>& files, const BoardArt::SheetName& name, void (*fill)(SheetPacker&)) {
    SheetPacker packer;
    fill(packer);
    const std::string plist = name.plist;
    const std::string picture = name.picture;
    // The packer gets the picture's name without its folders: "pic/ui/ui_game.png" becomes
    // "ui_game.png". For a name without a slash find_last_of gives npos, and adding 1 wraps it to
    // 0, so the whole name is kept.
    const SheetPacker::Sheet sheet = packer.pack(picture.substr(picture.find_last_of('/') + 1));
    files.push_back({picture, pngOf(sheet.picture)});
    // The property list's text is copied character by character, without a closing zero byte.
    files.push_back({plist, std::vector<unsigned char>(sheet.plist.begin(), sheet.plist.end())});
}

// Holds how to paint a picture, not the picture itself, so building the table costs little and the
// bitmaps are made one at a time in files(). The path is a bare pointer and has to outlive the
// entry, as string literals do.
struct Picture {
    const char* path;
    std::function<engine::Bitmap()> paint;
};

engine::Bitmap flat(int size, const Color4F& colour) {
    ArtCanvas canvas(size, size);
    // The box has exactly the canvas's size, so even the outermost pixel centres lie half a pixel
    // inside it and get full coverage; the edge stays as solid as the middle.
    canvas.fill(Shape::box(Vec2(size / 2.0f, size / 2.0f), Vec2(size / 2.0f, size / 2.0f)), colour);
    return canvas.toBitmap();
}

// The pictures the game loads as files.
std::vector<Picture> pictures() {
    return {
        {"pic/pub/white_256.png", [] { return flat(256, Palette::white()); }},
        {"pic/pub/black_tex.png", [] { return flat(64, Color4F(0, 0, 0, 1)); }},
        // A streak's texture: soft across its width, even along it.
        {"pic/pub/steak.png",
         [] {
             ArtCanvas canvas(32, 32);
             // Lays 16 boxes over each other, each narrower by a pixel on both sides, so the cover
             // builds up towards the middle. The outermost column gets the first box alone, an
             // alpha of 0.25. The next one also gets the second, with 0.9375 * 0.9375 * 0.25 =
             // 0.22, and reaches about 0.41.
             for (int x = 0; x < 16; ++x) {
                 const float alpha = 1 - static_cast<float>(x) / 16;
                 canvas.fill(Shape::box(Vec2(16, 16), Vec2(16.0f - x, 16)), Palette::white(alpha * alpha * 0.25f));
             }
             return canvas.toBitmap();
         }},
        // The level scene's backdrops, a quarter of the screen's size: the layout scales them up.
        {"pic/ui/game_background.png",
         [] {
             return ArtCanvas::picture(270, 480, [](ArtCanvas& c) {
                 UiParts::backdrop(c, Color4F(0.34f, 0.42f, 0.78f, 1), Color4F(0.1f, 0.12f, 0.3f, 1));
             });
         }},
        {"pic/ui/game_background_finishing.png",
         [] {
             return ArtCanvas::picture(270, 480, [](ArtCanvas& c) {
                 UiParts::backdrop(c, Color4F(0.62f, 0.4f, 0.7f, 1), Color4F(0.2f, 0.1f, 0.34f, 1));
             });
         }},
        // The even green a video of play is keyed on, fitted behind the board in the green-video mode.
        {"background_green_video.png", [] { return flat(64, Color4F(0, 1, 0, 1)); }},
        // The coin flight's sparkles (the coin particle batch's texture).
        {"particle/particle_coin_collect_fly.png",
         [] {
             return ArtCanvas::picture(32, 32, [](ArtCanvas& c) {
                 // The outer colour has an alpha of 0 at the disc's own radius, so the glow fades
                 // out before the rim and leaves no visible edge. The star is painted afterwards
                 // and stays fully white.
                 c.fillRadial(Shape::circle(Vec2(16, 16), 16), Color4F(1, 0.92f, 0.5f, 1), Color4F(1, 0.7f, 0.1f, 0),
                              Vec2(16, 16), 16);
                 c.fill(Shape::star(Vec2(16, 16), 12, 3, 4), Palette::white());
             });
         }},
        // White, so that the particle files' colours tint them: a star with a soft glow, and a soft spark.
        {"particle/particle_star.png",
         [] {
             return ArtCanvas::picture(32, 32, [](ArtCanvas& c) {
                 c.fillRadial(Shape::circle(Vec2(16, 16), 16), Palette::white(0.6f), Palette::white(0), Vec2(16, 16), 16);
                 c.fill(Shape::star(Vec2(16, 16), 14, 6, 5), Palette::white());
             });
         }},
        {"particle_clear/particle_spark.png",
         [] {
             return ArtCanvas::picture(32, 32, [](ArtCanvas& c) {
                 // White throughout, with just the alpha falling from the centre to the rim, so a
                 // tint changes the colour and leaves the softness as it is.
                 c.fillRadial(Shape::circle(Vec2(16, 16), 16), Palette::white(), Palette::white(0), Vec2(16, 16), 16);
             });
         }},
    };
}

}  // namespace

const std::vector<BoardArt::SheetName>& BoardArt::sheetNames() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. The position of a row has a meaning: files() picks rows by number, and a row put in
    // the middle shifts the ones after it. Add new rows at the end, or renumber the calls there.
    static const std::vector<SheetName> names = {
        {"pic/board/board_pieces.plist", "pic/board/board_pieces.png",
         "piece faces, specials, goods, marks over pieces, coins, tool and target icons"},
        {"pic/board/board_obstacles.plist", "pic/board/board_obstacles.png",
         "jelly, locks, oil, wind, stones of every family with their hit points, chocolate, bottles, layout parts, "
         "obstacle targets"},
        {"pic/board/board_terrain.plist", "pic/board/board_terrain.png",
         "cell tiles, the board's outline, walls, exits, roads, portal doors, the tutorial's hand, the blank "
         "\"batch_back_128.png\""},
        {"pic/board/board_effects.plist", "pic/board/board_effects.png",
         "white flashes, coin turn, timer bomb blast, cell light, the colour bursts"},
        {"pic/hetu/hetu_particle.plist", "pic/hetu/hetu_particle.png", "the clear particles (the particle batch's texture)"},
        {"pic/ui/ui_game.plist", "pic/ui/ui_game.png",
         "the level scene's top display and bottom tool panel, its plates, buttons, tool icons and badges"},
        {"pic/ui/ui_dialog.plist", "pic/ui/ui_dialog.png", "the pause, leave and continue dialogs"},
        {"pic/ui/ui_activity.plist", "pic/ui/ui_activity.png", "the ranking race's and the win streak's dialogs"},
        {"pic/ui/ui_activity_more.plist", "pic/ui/ui_activity_more.png",
         "the snowman's and the photo album's dialogs, the snowman's picture"},
        {"pic/ui/ui_panels.plist", "pic/ui/ui_panels.png",
         "the girl, the story minigame's critters, scenes' parts and props, the gift box's badge"},
        {"pic/board/board_effect_tools.plist", "pic/board/board_effect_tools.png",
         "the hammer and its blow, the line beam, the shock ring, the colour bomb's glow"},
        {"pic/ui/ui_menu.plist", "pic/ui/ui_menu.png",
         "the home screen, the level map's buttons, marker and decorations, the coin panel and the activity row"},
        {"pic/ui/ui_finish.plist", "pic/ui/ui_finish.png",
         "the level end's win and fail dialogs, the star box, the video gift offer, the level gift, the treasure "
         "and photo piece frames"},
        {"pic/ui/ui_shop.plist", "pic/ui/ui_shop.png",
         "the coin shop, the sale offers, the buy, award and rate dialogs, the spin wheel, the seven-day login"},
        {"pic/ui/ui_start.plist", "pic/ui/ui_start.png",
         "the level start's booster dialog and targets panel frames, the play buttons, the hint's hand"},
    };
    return names;
}

// Returns the files in a fixed order: the sheets, with each picture directly before its property
// list, then the single pictures, then the particle texts. The work is done anew at each call and
// the result belongs to the caller.
std::vector<BoardArt::File> BoardArt::files() {
    std::vector<File> files;
    const std::vector<SheetName>& names = sheetNames();
    // The number has to be the row in sheetNames that describes what the function paints. A wrong
    // one would still compile and would store the sheet under another sheet's paths.
    addSheet(files, names[0], &PieceSheet::fill);
    addSheet(files, names[1], &ObstacleSheet::fill);
    addSheet(files, names[2], &TerrainSheet::fill);
    addSheet(files, names[3], &EffectSheet::fill);
    addSheet(files, names[4], &ParticleSheet::fill);
    addSheet(files, names[5], &UiSheet::fill);
    addSheet(files, names[6], &DialogSheet::fill);
    // The activities take two rows, 7 and 8, one for each public method of ActivitySheet.
    addSheet(files, names[7], &ActivitySheet::fillRankingAndStreak);
    addSheet(files, names[8], &ActivitySheet::fillSnowmanAndAlbum);
    addSheet(files, names[9], &PanelSheet::fill);
    addSheet(files, names[10], &ToolEffectSheet::fill);
    addSheet(files, names[11], &MenuSheet::fill);
    addSheet(files, names[12], &FinishSheet::fill);
    addSheet(files, names[13], &ShopSheet::fill);
    addSheet(files, names[14], &StartSheet::fill);
    for (const Picture& picture : pictures()) {
        // Here the painting happens: paint() makes the bitmap, pngOf encodes it, and the bitmap is
        // released before the next one is made.
        files.push_back({picture.path, pngOf(picture.paint())});
    }
    // PanelSheet and MenuSheet have pictures outside their sheets too. They come with a paint
    // function like the table above, so they take the same route.
    for (const PanelSheet::File& picture : PanelSheet::files()) {
        files.push_back({picture.path, pngOf(picture.paint())});
    }
    for (const MenuSheet::File& picture : MenuSheet::files()) {
        files.push_back({picture.path, pngOf(picture.paint())});
    }
    // The photo and garden pictures arrive as bitmaps already painted, so they are just encoded.
    for (const PhotoPictures::Picture& picture : PhotoPictures::pictures()) {
        files.push_back({picture.path, pngOf(picture.bitmap)});
    }
    for (const GardenPictures::Picture& picture : GardenPictures::pictures()) {
        files.push_back({picture.path, pngOf(picture.bitmap)});
    }
    // Particle files are text and go in as they are, without passing through pngOf and its check
    // for an empty result.
    for (const ParticleFiles::Text& particle : ParticleFiles::files()) {
        files.push_back({particle.path, std::vector<unsigned char>(particle.text.begin(), particle.text.end())});
    }
    return files;
}

}  // namespace art
