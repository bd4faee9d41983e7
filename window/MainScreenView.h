#pragma once

#include "machine/MainScreenLink.h"

class QWidget;

// The main print screen as the window holds it: the machine's link to the screen and the page
// the window shows as tab 0. The machine sees only the link.
class MainScreenView : public MainScreenLink {
public:
    // The page shown as tab 0; null when there is none.
    virtual QWidget *page() const { return nullptr; }
};
