#pragma once

#include "core/ParaSettingUI.h"

#include <QDialog>
#include <QImage>
#include <QString>

#include <cstdio>
#include <memory>

class QGraphicsPixmapItem;
class QGraphicsScene;
class QTextEdit;
struct Barcode_Item;
struct bcOption_t;

namespace Ui {
class QBarCode;
}

// What the barcode dialog hands to the text editor.
struct bcPara_t {
    quint32 width;      // image width in columns
    quint8 height;      // image height in rows
    quint8 type;        // symbology list index
};

// 1 when the last loaded barcode options have counter 1 or counter 2 in their content.
extern int AutoCount1;

// The barcode element: the operator's dialog for composing a one-dimensional barcode
// (symbology, bar height, module width, ink, three texts with two counters, date and time,
// a human-readable line), and the renderer the print road calls to rebuild it. GNU barcode
// encodes the content into bar and space widths; the bars, margins, guard bars, the
// human-readable line and the marker pixel are drawn here. The main print screen and the
// text editor panel own one dialog each; both keep their settings in the one bcOption_t.
class QBarCode : public QDialog, public ParaSettingUI {
    Q_OBJECT
public:
    explicit QBarCode(QWidget *parent = nullptr);
    ~QBarCode() override;

    // Bar heights in dots by height index; the dialog lists the first six.
    static const int dotn[8];
    enum : int { SymbologyCount = 9, ListedSymbologies = 6, EanIndex = 3 };
    // Flags word and Barcode_Position size of a symbology index; false for an unknown index.
    static bool symbology(int index, int *flags, int *width, int *height);

    void bindSysPara(SysPara *p) { sysPara = p; }
    void SetOption(bcOption_t *option);
    void GetOption(bcOption_t *option);
    void GetOption2(bcPara_t *para);
    QString getVarTxt(bool enabled, unsigned kind);
    void TextBarCode(QString content, int symbology);
    QString TextToBCImg(bcOption_t *option, QString content);
    int Barcode_Encode_and_Print(char *text, FILE *stream, int width, int height, int xOffset, int yOffset,
                                 int flags);
    int Barcode_ToImage(Barcode_Item *item);
    void OnCharRamData(QImage *bars);
    int ImgRightPos(QImage *img);
    // Writes the element image at code record index (the barcode's own place).
    int getDat2(SysPara *sp, int index);
    void extSetText(QString text);
    QString getLabe_TxtString() const;
    void ShowBarCode(QImage *img);

    // The content the dialog composes (without encoding it).
    QString composeContent();

    QString bitmapPath;
    QString content;
    int labelWidth = 0;
    int labelHeight = 0;
    bool insertRequested : 1;
    bool inverse : 1;
    QImage image;
    int fontSize = 9;
    QGraphicsScene *scene = nullptr;
    QGraphicsPixmapItem *pixmapItem = nullptr;
    bool imageBuilt = false;
    std::unique_ptr<QTextEdit> textLayout;
    QString counter1Text;
    QString counter2Text;
    Ui::QBarCode *ui;

public slots:
    void onEnCodeBar();
    void ImgSave();
    void setFontSize(int pixelSize) { fontSize = pixelSize; }
    void onScaleChange(int);
    void on_pushBtnColse_pressed();

signals:
    void onBarCodeClose();

private:
    // How the bars look: from the dialog's lists, or from the stored options when the print
    // road rebuilds the code.
    struct Look {
        int heightIndex;
        bool inverse;
        bool numberLine;
    };
    Look look() const;

    bool m_interactive = true;
    const bcOption_t *m_printOptions = nullptr;   // set while the print road rebuilds
};
