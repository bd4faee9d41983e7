#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class DlgMyWarring;
}

// The main print screen's warning window: a red title, a blue message and an OK button.
// Shown without blocking; OK (on press) hides it again.
class DlgMyWarring : public QDialog {
    Q_OBJECT
public:
    explicit DlgMyWarring(QWidget *parent = nullptr);
    ~DlgMyWarring() override;

    void SetTitleText(QString text);
    void SetWarringText(QString text);

    QString titleText() const;
    QString warringText() const;

public slots:
    void pushButtonPressed();

private:
    // Gives the wrapped title and message the room they take, from the form's size up to
    // the screen's.
    void fitToText();

    Ui::DlgMyWarring *ui;
    QSize formSize;
};
