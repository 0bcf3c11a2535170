/*
 * Opens the activity dialogs and the photo album with the art sheets loaded, then checks that no
 * asset was recorded as missing. Each test first sets up the shared game state in g, then puts the
 * dialogs on layer, and advances the test clock before it reads the MissingAssets names. The photo
 * test also looks up picture files by path, so an absent file is reported by its photo id even if
 * no dialog asks for it.
 */
#include "tools/art/PhotoPictures.h"

#include "host/DesktopGame.h"

#include "engine/FileUtils.h"
#include "engine/MissingAssets.h"
#include "engine/TestDriver.h"
#include "manager/TovelManager.h"
#include "meta/BoxTreasure.h"
#include "meta/Competition.h"
#include "meta/DialogBoxTreasureShow.h"
#include "meta/DialogBoxTreasureStart.h"
#include "meta/DialogConfirmExitTreasure.h"
#include "meta/DialogLittleBuilding.h"
#include "meta/DialogPhotoCollectAlbum.h"
#include "meta/DialogRankResult.h"
#include "meta/DialogRankStart.h"
#include "meta/LittleBuilding.h"
#include "meta/PhotoCollect.h"

#include "tests/support/ActivityDialogTest.h"
#include "tests/support/NameList.h"

#include <set>
#include <string>

namespace {

using engine::MissingAssets;
using engine::TestDriver;

class ActivityArtTest : public ActivityDialogTest {
protected:
    void SetUp() override {
        ActivityDialogTest::SetUp();
        DesktopGame::preloadSheets();  // as the loading screen does
        // Clearing comes last, so names recorded during the base setup or the preload don't count
        // against a test.
        MissingAssets::instance().clear();
    }
};

TEST_F(ActivityArtTest, EveryActivityDialogShowsWithoutAPlaceholder) {
    g->level = 60;
    g->competition->of_start(60);
    g->competition->pending_points = 30;
    g->hand_over = "from_panel_finish";
    DialogRankResult::make(layer, 999, nullptr);
    DialogRankStart::make(layer, 1999, nullptr);
    g->little_building->of_open_new_task(10);
    g->little_building->progress = 2;
    g->little_building->shown = 1;
    DialogLittleBuilding::make(layer, 1001, nullptr);
    g->box_treasure->of_start_event();
    g->box_treasure->streak = 4;
    DialogBoxTreasureStart::make(layer, 999, nullptr);
    DialogBoxTreasureShow::make(layer, 999, nullptr);
    DialogConfirmExitTreasure::make(layer, 999, nullptr);
    // Everything opened above runs together for this time, so files requested only after a dialog
    // has appeared are recorded before the check.
    TestDriver::advance(4);
    EXPECT_TRUE(MissingAssets::instance().names().empty()) << joinedNames(MissingAssets::instance().names());
}

TEST_F(ActivityArtTest, EveryPhotoOfTheCollectionHasItsPicturesAndShowsWithoutAPlaceholder) {
    const engine::FileUtils& files = engine::FileUtils::instance();
    for (int piece = 0; piece < art::PhotoPictures::kPieces; ++piece) {
        EXPECT_TRUE(files.isFileExist(DialogPhotoCollectAlbum::of_get_piece_mask_path(piece))) << piece;
        EXPECT_TRUE(files.isFileExist(DialogPhotoCollectAlbum::of_get_piece_frame_path(piece))) << piece;
    }
    for (const char* language : {"", "zh"}) {
        EXPECT_TRUE(files.isFileExist(
            DialogPhotoCollectAlbum::of_get_festival_name_pic_path_by_index(art::PhotoPictures::kPlaceholderId, language)));
    }
    PhotoCollect& photos = *g->photo_collect;
    for (const std::string& photo : art::PhotoPictures::photoIds()) {
        EXPECT_TRUE(files.isFileExist(DialogPhotoCollectAlbum::of_get_pic_path_by_festival_index(photo))) << photo;
        for (const char* language : {"", "zh"}) {
            EXPECT_TRUE(files.isFileExist(DialogPhotoCollectAlbum::of_get_festival_name_pic_path_by_index(photo, language)))
                << photo << language;
        }
        // The text pictures are looked up with "en" and "zh", whereas the name pictures above take
        // an empty string in place of "en".
        for (const char* language : {"en", "zh"}) {
            EXPECT_TRUE(files.isFileExist(DialogPhotoCollectAlbum::of_get_festival_text_pic_path_by_index(photo, language)))
                << photo << language;
        }
        // The collection's state and hand_over are set before create(), so that each album is
        // built from this photo's data.
        photos.current = photo;
        photos.collected = {"0", "1", "2", "7", "12", "15"};
        photos.placed = {"1", "12"};
        photos.finished = art::PhotoPictures::photoIds();
        // Each photo gets two albums, one in "show_all" mode and one opened with its own id. No
        // time passes inside the loops, so the albums of all photos are on the layer together when
        // the clock advances.
        for (const std::string& mode : {std::string("show_all"), photo}) {
            g->hand_over = mode;
            layer->addChild(DialogPhotoCollectAlbum::create(), 1999);
        }
    }
    TestDriver::advance(2);
    EXPECT_TRUE(MissingAssets::instance().names().empty()) << joinedNames(MissingAssets::instance().names());
}

}  // namespace
