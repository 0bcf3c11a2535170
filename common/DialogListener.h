#pragma once
// What whoever opens a dialog implements: the dialog reports the player's choice here, and the listener
// closes the dialog and acts on the code.

#include "common/DialogAction.h"

class DialogPub;

class DialogListener {
public:
    // from: the reporting dialog, to be closed first; null when a listener reports to itself.
    virtual void doDialogAction(DialogPub* from, DialogAction action) = 0;

protected:
    // Listeners are never deleted through this interface.
    ~DialogListener() = default;
};
