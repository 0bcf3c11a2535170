#include "tools/art/BoardArt.h"

#include "engine/Bitmap.h"
#include "engine/Image.h"
#include "tools/art/ArtCanvas.h"
#include "tools/art/EffectSheet.h"
#include "tools/art/ObstacleSheet.h"
#include "tools/art/Palette.h"
#include "tools/art/ParticleSheet.h"
#include "tools/art/PieceSheet.h"
#include "tools/art/TerrainSheet.h"
#include "tools/art/SheetPacker.h"

#include <functional>
#include <stdexcept>

namespace art {

namespace {

std::vector<unsigned char> pngOf(const engine::Bitmap& picture) {
    std::vector<unsigned char> bytes = picture.newImage()->encodePng();
    if (bytes.empty()) {
        throw std::runtime_error("cannot encode a picture");
    }
    return bytes;
}

void addSheet(std::vector<BoardArt::File>& files, const BoardArt::SheetName& name, void (*fill)(SheetPacker&)) {
    SheetPacker packer;
    fill(packer);
    const std::string plist = name.plist;
    const std::string picture = name.picture;
    const SheetPacker::Sheet sheet = packer.pack(picture.substr(picture.find_last_of('/') + 1));
    files.push_back({picture, pngOf(sheet.picture)});
    files.push_back({plist, std::vector<unsigned char>(sheet.plist.begin(), sheet.plist.end())});
}

struct Picture {
    const char* path;
    std::function<engine::Bitmap()> paint;
};

engine::Bitmap flat(int size, const Color4F& colour) {
    ArtCanvas canvas(size, size);
    canvas.fill(Shape::box(Vec2(size / 2.0f, size / 2.0f), Vec2(size / 2.0f, size / 2.0f)), colour);
    return canvas.toBitmap();
}

// The pictures the board's effects load as files.
std::vector<Picture> pictures() {
    return {
        {"pic/pub/white_256.png", [] { return flat(256, Palette::white()); }},
        {"pic/pub/black_tex.png", [] { return flat(64, Color4F(0, 0, 0, 1)); }},
        // A streak's texture: soft across its width, even along it.
        {"pic/pub/steak.png",
         [] {
             ArtCanvas canvas(32, 32);
             for (int x = 0; x < 16; ++x) {
                 const float alpha = 1 - static_cast<float>(x) / 16;
                 canvas.fill(Shape::box(Vec2(16, 16), Vec2(16.0f - x, 16)), Palette::white(alpha * alpha * 0.25f));
             }
             return canvas.toBitmap();
         }},
    };
}

}  // namespace

const std::vector<BoardArt::SheetName>& BoardArt::sheetNames() {
    static const std::vector<SheetName> names = {
        {"pic/board/board_pieces.plist", "pic/board/board_pieces.png",
         "piece faces, specials, goods, marks over pieces, coins, tool and target icons"},
        {"pic/board/board_obstacles.plist", "pic/board/board_obstacles.png",
         "jelly, locks, oil, wind, stones of every family with their hit points, chocolate, bottles, layout parts, "
         "obstacle targets"},
        {"pic/board/board_terrain.plist", "pic/board/board_terrain.png",
         "cell tiles, the board's outline, walls, exits, roads, the blank \"batch_back_128.png\""},
        {"pic/board/board_effects.plist", "pic/board/board_effects.png",
         "white flashes, coin turn, timer bomb blast, cell light, the colour bursts"},
        {"pic/hetu/hetu_particle.plist", "pic/hetu/hetu_particle.png", "the clear particles (the particle batch's texture)"},
    };
    return names;
}

std::vector<BoardArt::File> BoardArt::files() {
    std::vector<File> files;
    const std::vector<SheetName>& names = sheetNames();
    addSheet(files, names[0], &PieceSheet::fill);
    addSheet(files, names[1], &ObstacleSheet::fill);
    addSheet(files, names[2], &TerrainSheet::fill);
    addSheet(files, names[3], &EffectSheet::fill);
    addSheet(files, names[4], &ParticleSheet::fill);
    for (const Picture& picture : pictures()) {
        files.push_back({picture.path, pngOf(picture.paint())});
    }
    return files;
}

}  // namespace art
