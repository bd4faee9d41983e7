#pragma once

#include "platform/MessageBoxService.h"

// Shows the message-box service's boxes as the toolkit's modal message boxes; installed at
// start-up.
class WidgetMessageBoxes : public MessageBoxService::Presenter {
public:
    int present(QObject *parent, const MessageBoxService::Request &request) override;
};
