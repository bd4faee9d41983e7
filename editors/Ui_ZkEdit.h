/*
 * Holds the pattern editor's widget pointers, which setupUi fills and ZkEdit then uses directly.
 * They are uninitialised before that call. The widgets belong to the form through Qt parentage, so
 * deleting this object frees none of them.
 */
#pragma once

#include <QCoreApplication>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QWidget;
class zkWidget;

// The pattern editor page's form (window title "Form").
class Ui_ZkEdit {
    // The context is the same one that ZkEdit's own tr() uses, so page and form share their
    // translations.
    Q_DECLARE_TR_FUNCTIONS(ZkEdit)

public:
    QScrollArea *scrollArea;
    zkWidget *widgetPic;
    QLabel *labelScaleLeval;
    QLabel *labelFileName;
    QPushButton *pushButtonUp, *pushButtonLeft, *pushButtonEnsure, *pushButtonRight, *pushButtonDown;
    QPushButton *pushButtonNew, *pushButtonOpen, *pushButtonImport, *pushButtonSave, *pushButtonSaveAs;
    QPushButton *pushButtonEnlarge, *pushButtonReduce;
    QLabel *label;
    QSpinBox *spinBoxWidthPoint;
    QLabel *label_2;
    QSpinBox *spinBoxHeightPoint;
    QCheckBox *checkBoxPicExpand;
    QCheckBox *checkBoxTrimPic;
    QLineEdit *lineEdit;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};
