#pragma once

#include <QDialog>
#include <QFont>
#include <QString>

class QRadioButton;

namespace Ui {
class DialogFontSize;
}

// Chooses one of the fixed message fonts (family and pixel size).
class DialogFontSize : public QDialog {
    Q_OBJECT
public:
    explicit DialogFontSize(QWidget *parent = nullptr);
    ~DialogFontSize() override;

    // Takes the font of the checked button into the preview and stores its pixel size.
    void getValue(int *pixelSize);
    // Checks the button of a pixel size, told apart by the preview font's family.
    void setValue(int pixelSize);
    QString getFontFamily();

    // The font file of a family and pixel size in the window server's font folder.
    static QString fontFilePath(const QString &family, int pixelSize);

public slots:
    void Button7HoriL(bool checked);
    void Button7HoriR(bool checked);
    void on_pushButton_pressed();

private:
    void GetFileInfo();
    void checkNone();

    Ui::DialogFontSize *ui;
    QFont m_previewFont;
};
