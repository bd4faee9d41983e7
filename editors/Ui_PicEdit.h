/*
 * Gathers the widget pointers of the dot-picture editor page in one plain class, so that the
 * page's code can reach each widget by name. The class is no QObject and has no constructor, so
 * the pointers hold no usable value until they are assigned.
 */
#pragma once

#include <QCoreApplication>

// Forward declarations are enough here because the members are only pointers; code that calls into
// a widget has to include that widget's own header.
class PicWidget;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QWidget;

// The dot-picture editor page's form (window title "Form"), widgets in form order.
class Ui_PicEdit {
    // Gives this non-QObject class its tr(), with PicEdit as the translation context. Catalogue
    // entries are looked up under that name, not under the class name.
    Q_DECLARE_TR_FUNCTIONS(PicEdit)

public:
    QPushButton *pushButtonStartInput;
    QPushButton *pushButtonInsertVari;
    QPushButton *pushButtonSave;
    QPushButton *pushButtonReduce;
    QPushButton *pushButtonEnlarge;
    QComboBox *comboBoxLattice;
    QLabel *label_2;
    QSpinBox *spinBoxHeightPoint;
    QComboBox *comboBoxBoldMul;
    QLineEdit *lineEditInputTxt;
    QScrollArea *scrollArea;
    PicWidget *widgetPic;
    QLabel *label_ROWCOL;
    QLabel *labelScaleLeval;
    QLabel *labInserMode;
    QLabel *labelFileName;
    QLabel *label_CURXY;
    QPushButton *pushButtonNew;
    QPushButton *pushButtonOpen;
    QPushButton *pushButtonCharSpace;
    QPushButton *pushButtonInsertMode;
    QPushButton *pushButtonDeleteChar;
    QPushButton *pushButtonImport;
    QPushButton *pushButtonSaveAs;
    QPushButton *pushButtonZKEdit;
    QCheckBox *checkBoxDrawGridEn;
    QCheckBox *checkBoxBold;
    QCheckBox *checkBoxControlChar;
    QPushButton *pushButtonHome;
    QPushButton *pushButtonLeft;
    QPushButton *pushButtonUp;
    QPushButton *pushButtonDown;
    QPushButton *pushButtonRight;
    QPushButton *pushButtonEnd;
    QRadioButton *radioButtonCharCurrent;
    QRadioButton *radioButtonDotCurrent;
    QLabel *label_Note;
    QLabel *labelNote2;
    QFrame *line, *line_2, *line_3, *line_4;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};
