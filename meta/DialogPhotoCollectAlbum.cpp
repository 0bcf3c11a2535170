#include "meta/DialogPhotoCollectAlbum.h"

#include <new>

DialogPhotoCollectAlbum* DialogPhotoCollectAlbum::create() {
    auto* dialog = new (std::nothrow) DialogPhotoCollectAlbum();
    if (dialog == nullptr) {
        return nullptr;
    }
    if (!dialog->init()) {
        dialog->release();
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void DialogPhotoCollectAlbum::of_init_ui() {}
