#pragma once
// A dialog listener for tests: it keeps every code reported and closes the reporting dialog, as a listener
// must.

#include "common/DialogListener.h"
#include "common/DialogPub.h"

#include <vector>

class DialogRecorder : public DialogListener {
public:
    void doDialogAction(DialogPub* from, DialogAction action) override {
        codes.push_back(action);
        if (from != nullptr) {
            from->of_close();
        }
    }

    std::vector<DialogAction> codes;
};
