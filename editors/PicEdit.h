#pragma once

#include <QString>
#include <QWidget>

class DialogFileOperation;
class DialogInsertVari;
class DialogLineSpace;
class DialogSaveFile;
class PicWidget;
class QKeyEvent;
class QTimer;
class SysPara;
class Ui_PicEdit;

// The dot-picture editor page (tab "信息编辑", shown in picture mode): text in the dot fonts,
// variables, drawn dots and inserted pictures on the grid; new, open, insert, save with the
// message's print record, drawing mode for patterns, and font-library editing of one glyph.
// GUI thread only.
class PicEdit : public QWidget {
    Q_OBJECT
public:
    explicit PicEdit(QWidget *parent = nullptr);
    ~PicEdit() override;

    PicWidget *picWidget() const;
    QString currentFile() const { return fileName; }
    DialogSaveFile *saveDialog() const { return m_saveDialog; }
    DialogFileOperation *openDialog() const { return m_openDialog; }
    DialogInsertVari *variableDialog() const { return m_variDialog; }
    // Variable types a picture can carry (the grid's readers take these only).
    static bool pictureCarries(int type);

signals:
    void openCurrentFile(QString path, bool insertFlag);
    void setMainTabNow(int index);

public slots:
    void bindSysPara(SysPara *para);
    void updateAuthorization(int auth);
    void EditCurrFile(QString path);
    void onFileOpen(QString path, bool);
    void onSaveASFile(QString path, bool);
    void enableSaveButton();
    void showKeybord();
    void cursorFlash();
    void printThisFileNow(QString path);
    // Inserts a variable of the given type and digits as the dialog's accept would.
    void insertVariable(int type, int digits);

    void on_pushButtonSave_clicked();
    void on_pushButtonSaveAs_clicked();
    void on_pushButtonNew_pressed();
    void on_pushButtonOpen_clicked();
    void on_pushButtonImport_clicked();
    void on_pushButtonInsertVari_clicked();
    void on_pushButtonZKEdit_clicked();
    void on_pushButtonCharSpace_clicked();
    void on_pushButtonInsertMode_clicked();
    void on_pushButtonEnlarge_clicked();
    void on_pushButtonReduce_clicked();
    void on_pushButtonHome_clicked();
    void on_pushButtonEnd_clicked();
    void on_pushButtonLeft_clicked();
    void on_pushButtonRight_clicked();
    void on_pushButtonUp_clicked();
    void on_pushButtonDown_clicked();
    void on_pushButtonDeleteChar_clicked();
    void on_pushButtonStartInput_clicked();
    void on_radioButtonCharCurrent_clicked();
    void on_radioButtonDotCurrent_clicked();
    void on_checkBoxDrawGridEn_clicked(bool checked);
    void on_lineEditInputTxt_textEdited(const QString &txt);
    void on_comboBoxLattice_currentIndexChanged(int index);
    void on_spinBoxHeightPoint_valueChanged(int value);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool maybeSave();
    void newPicture();
    void showScale();
    void showFileName(const QString &path, const char *prefix);

    Ui_PicEdit *ui;
    QString fileName;
    int varCodes[40] = {};
    int insertedVars = 0;
    bool fontEditAllowed = false;
    bool importMode = false;
    bool newAfterSave = false;
    SysPara *sysPara = nullptr;
    DialogSaveFile *m_saveDialog = nullptr;
    DialogFileOperation *m_openDialog = nullptr;
    DialogInsertVari *m_variDialog = nullptr;
    DialogLineSpace *m_spaceDialog = nullptr;
    QTimer *flashTimer = nullptr;
    int noteTick = 0;
    int noteRound = 0;
};
