#pragma once

#include <QByteArray>
#include <QDialog>
#include <QImage>
#include <QString>

class QGraphicsScene;
class SysPara;
struct qrOption_t;

namespace Ui {
class dlgQrCode;
}

// The 2-D code element: the dialog in which the operator sets a Data Matrix or QR code's
// content (prefix, optional counter, suffix), ink polarity and Data Matrix size, and the
// renderer that turns the stored options into a code image and writes it into the print
// buffer. The main print screen and the text editor panel own one dialog each; both work on
// the one qrOption_t and share one code image.
class dlgQrCode : public QDialog {
    Q_OBJECT
public:
    explicit dlgQrCode(QWidget *parent = nullptr);
    ~dlgQrCode() override;

    // Flag byte bits.
    enum : quint8 { FlagInsert = 0x01, FlagCounterShown = 0x02, FlagBarcode = 0x08 };
    // qrOption_t flags (byte 7).
    enum : quint8 { OptAutoRefresh = 0x08, OptCounter = 0x10, OptInverse = 0x20, OptChecked = 0x40, OptFrames = 0x80 };

    void setSysPara(SysPara *p) { sysPara = p; }
    void SetOption(qrOption_t *opt);
    void GetOption(qrOption_t *opt);
    void setCntCheckBoxHide(bool hide);
    void extSetText(QString text, bool isQr);
    // The print road: builds the code image from a record; returns the content.
    QString TextToQRImg(qrOption_t *opt);
    // Writes the code image at code record index; returns the image width.
    int getDat(SysPara *sp, int index);
    // Data Matrix image of text with the dialog's size choice; null (after the warning)
    // when the chosen size cannot hold it.
    QImage MatrixEnCode(const QByteArray &text, int module);

    // The content the preview composes from the dialog.
    QString previewContent() const;
    // Name of the saved picture for a prefix (the letters and digits of characters 2-10).
    static QString saveName(const QString &prefix, bool qr);

    // Shared by both dialogs: the code image, and the two choices taken at each preview.
    static QImage img1;
    static bool AutoCount;      // counter in the content: the image is a marked placeholder
    static bool InkColor;       // inverse ink

    int imgWidth = 0;
    int imgHeight = 0;
    quint8 flags = 0;
    QString picPath;            // element picture (panel path)
    int counterWidth = 0;
    int counterStart = 0;
    bool autoRefresh = false;
    SysPara *sysPara = nullptr;
    Ui::dlgQrCode *ui;

public slots:
    void on_pushBtnPreView_pressed();
    void on_pushBtnSave_pressed();
    void on_pushBtnClose_pressed();
    void onTextChanged();
    void onQRCodeAuto(bool on);
    void onComboBoxType(int index);

signals:
    void onQRCodeCloseNow();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Builds img1 for content by the type; interactive failures show a box.
    bool buildImage(const QByteArray &content, bool qr, bool interactive);
    void showImage(const QImage &image);

    QGraphicsScene *scene = nullptr;
    bool m_interactive = true;
    // Remote content while the dialog is not on show: its preview (content line and picture)
    // waits for the next show.
    bool m_quietPreview = false;
    bool m_staleTextSet = false;
    QString m_staleText;
    bool m_staleImage = false;
    QImage m_shownImage;
    // The last code encoded, by its content and the choices it was made with.
    static QByteArray s_lastCodeKey;
    static QImage s_lastCode;
};

// QR code image of text (smallest version, level L, 8-bit mode) in the shared colours;
// null when libqrencode refuses it.
QImage qrencode(const QByteArray &text);
// Data Matrix image from a module grid (first row the bottom row), module m dots square.
QImage DataMatrixdDrawImg(const QByteArray &grid, int rows, int columns, int module);
// Counter text: widths 1-9 the value modulo 10^width zero-padded; 10 or more the value
// modulo 10^10 right-aligned in width characters; empty for width 0.
QString getCounterText(qint64 value, int width);
