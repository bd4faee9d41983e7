#pragma once

#include "core/ParaSettingUI.h"

#include <QPointer>
#include <QString>
#include <QTextCharFormat>
#include <QWidget>
#include <functional>
#include <memory>

class DialogFileOperation;
class DialogFontSize;
class DialogInsertVari;
class DialogLineSpace;
class DialogSaveFile;
class PicWidget;
class QBarCode;
class dlgQrCode;
class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTextEdit;
class TextEditVariables;

namespace Ui {
class TextEditOption;
}

// The option panel beside the main screen's message editor: font, bold, spacing, variables,
// new, open, save and save-as of the text message. It is also the one entry through which
// message files of every edit mode are opened (file list, received files, Modbus, start-up),
// and lends its save button to the scene editor's item edit mode. GUI thread only.
class TextEditOption : public QWidget, public ParaSettingUI {
    Q_OBJECT
public:
    explicit TextEditOption(QWidget *parent = nullptr);
    ~TextEditOption() override;

    // What the panel needs of one of its code dialogs (2-D code or barcode). The panel
    // builds its own dlgQrCode and QBarCode; tests may put others in their place.
    struct CodeDialog {
        QWidget *dialog = nullptr;
        std::function<bool()> insertRequested;          // the insertion-request bit
        std::function<void(bool)> setInsertRequested;
        std::function<void()> loadOptions;              // the store's options into the dialog
        std::function<void()> storeOptions;             // the dialog into the store's options
        std::function<void(bool)> setCounterHidden;     // 2-D code dialog: its counter controls
        std::function<void(int *width, int *height, int *type)> barcodeSize;   // barcode dialog
        std::function<void(int pixelSize)> setNumberLineSize;            // barcode dialog
    };
    void setCodeDialog(const CodeDialog &dialog) { m_qrDialog = dialog; }
    void setBarcodeDialog(const CodeDialog &dialog) { m_barDialog = dialog; }

    void bindText(QTextEdit *editor);
    void bindSysPara(SysPara *p);
    void bindPicWidget(PicWidget *picWidget) { m_picWidget = picWidget; }
    void bindStackWidget(QStackedWidget *optionStack, QStackedWidget *editorStack);

    QLabel *getLabelFontSize() const;
    QLabel *getLabelFontFamily() const;
    QCheckBox *getCheckBoxBold() const;
    QPushButton *getPushButtonPreview() const;

    // Copy of the stored edit mode (0 text, 1 dot picture, 2 scene), set by the main screen.
    int editMode = 0;
    bool itemEditMode() const { return m_itemEditMode; }
    QString currentPath() const { return m_currentPath; }

    // The panel's dialogs (created without parent, owned by the panel).
    DialogFileOperation *fileDialog() const { return m_fileDialog; }
    DialogSaveFile *saveDialog() const { return m_saveDialog; }
    DialogInsertVari *variDialog() const { return m_variDialog; }
    DialogFontSize *fontDialog() const { return m_fontDialog; }
    DialogLineSpace *lineSpaceDialog() const { return m_lineSpaceDialog; }
    dlgQrCode *qrCodeDialog() const { return m_qrCode; }
    QBarCode *barCodeDialog() const { return m_barCode; }

    // Width of one digit in the font of pixel size "size"; width of a date placeholder of
    // height "size" (kind 1 expiry, 2 production date), which also hands the date format to
    // the next date refresh.
    int getSingleDigitWidth(int size);
    int getDateVarWidth(int size, int kind);
    // Brings the placeholders of a document being opened to the current form.
    void updateFileVariWidth(QString &html);
    void updateVariableFormat(QString &html, const QString &pattern);
    void updateNormalVarWidth(QString &html, const QString &pattern);
    void updateProduceDateVarWidth(QString &html, QString pattern, int kind);

public slots:
    void enableButtonSave();
    void setFontFormat();
    void currentCharFormatChanged(const QTextCharFormat &format);
    void on_buttonSelectFont_pressed();
    void on_checkBoxBold_released();
    void on_buttonLineSpace_clicked();
    void onDialogLineSpaceAccepted();
    void onMbSetLineAndChar(int line_space, int char_space);
    void updateSysParaToZero();
    void updateSysParaToUI();
    void on_bottonNew_pressed();
    void onOpenNewFile();
    void on_pushButtonFile_pressed();
    void showDlg();
    void onFileOpen(QString filePath, bool insertFlag);
    void on_bottonSave_clicked();
    void on_buttonSaveAS_clicked();
    void onSaveASFile(QString filename, bool Flag);
    void SetHiddenValue(bool enable);
    void onEditItemMode();
    void editItemModeDone();
    // The scene mode lends the editor to its items: the text message is kept on the way in
    // and comes back into the editor on the way out, its file named in the label again.
    void keepTextMessage();
    void showTextMessage();

    void on_buttonInsertVari_pressed();
    void onQRCodeClose();
    void onBarCodeClose();
    void InsertBarCodeToEdit(QString path, int width, int height);

signals:
    void fileNameChanged(QString fileName);
    void PicfileNameOpen(QString path, bool insertFlag);
    void scenefileOpen(QString path, bool insertFlag);
    void editItemDone();
    void fontSizeChange(int pixelSize);
    void switchBengalLanguage(bool bangla);

private:
    friend class TextEditVariables;

    // A fixed-size text field of the store, up to its first zero byte.
    static QString fixedText(const char *field, size_t size);
    bool maybeSave();
    void newMessage();
    bool saveFile();
    void checkNewFileAppending();
    void openSaveDialog();
    void storeLastMessagePath(const QString &path);
    void putHtml(const QString &html);
    void insertHtml(const QString &html);
    void openPicture(const QString &path, bool insertFlag);
    void openText(const QString &path, bool insertFlag, bool normalise);
    void showEditor();
    void showPages(int page);
    void copyStickPictures();
    bool boldChecked() const;
    int fontPixelSize() const;
    int editorDpi() const;

    Ui::TextEditOption *ui;
    QPointer<QTextEdit> m_editor;
    PicWidget *m_picWidget = nullptr;
    QPointer<QStackedWidget> m_optionStack;
    QPointer<QStackedWidget> m_editorStack;

    DialogFileOperation *m_fileDialog = nullptr;
    DialogSaveFile *m_saveDialog = nullptr;
    DialogInsertVari *m_variDialog = nullptr;
    DialogFontSize *m_fontDialog = nullptr;
    DialogLineSpace *m_lineSpaceDialog = nullptr;
    dlgQrCode *m_qrCode = nullptr;
    QBarCode *m_barCode = nullptr;
    CodeDialog m_qrDialog;
    CodeDialog m_barDialog;

    QString m_currentPath;
    bool m_itemEditMode = false;
    bool m_newAfterSave = false;
    // The text message while a scene item is edited in the editor.
    bool m_textStashed = false;
    bool m_stashModified = false;
    QString m_stashHtml;
    std::unique_ptr<TextEditVariables> m_variables;   // last: it refers to the members above
};
