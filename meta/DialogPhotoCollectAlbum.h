#pragma once
// The photo album: the collection's photos and their pieces. Not built yet: it opens empty.

#include "common/DialogPub.h"

class DialogPhotoCollectAlbum : public DialogPub {
public:
    // Made without parent or listener; the opener adds it.
    static DialogPhotoCollectAlbum* create();

    void of_init_ui() override;
};
