#pragma once

#include <QWidget>

// The container of the scene view on the main print screen.
class SceneViewWidget : public QWidget {
    Q_OBJECT
public:
    explicit SceneViewWidget(QWidget *parent = nullptr) : QWidget(parent) {}
};
