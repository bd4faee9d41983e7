/*
 * Builds the keyboard's widgets and gives them their texts, but handles no key itself. setupUi()
 * stacks six rows in one vertical layout, the candidate row on top, using two local helpers: one
 * opens a row, the other appends a key to the row now open. It then calls retranslateUi() and
 * finally connects the form's slots by object name, so the object names matter as much as the
 * pointers. The form is parent and owner of the widgets; the pointers are unset until setupUi()
 * has run.
 */
#pragma once

#include "input/ClickLabel.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

// The on-screen keyboard's form: the candidate bar and five rows of keys.
class Ui_InputMethod {
    // Gives this class a tr() although it is no QObject; the texts are looked up in the context
    // "InputMethod".
    Q_DECLARE_TR_FUNCTIONS(InputMethod)

public:
    // Candidate labels: at least this size, this far apart.
    static constexpr int candidateWidth = 64;
    static constexpr int candidateHeight = 40;
    // A gap follows each of the five candidates, the last one too, so at minimum size they take 5
    // * (64 + 10) = 370 pixels before the row's own spacing.
    static constexpr int candidateGap = 10;

    QGridLayout *gridLayout;
    QVBoxLayout *verticalLayout;
    // The numbers do not follow the screen: from top to bottom the rows are r6, r1, r2, r4, r5,
    // r3.
    QHBoxLayout *horizontalLayout_r6, *horizontalLayout_r1, *horizontalLayout_r2, *horizontalLayout_r4,
        *horizontalLayout_r5, *horizontalLayout_r3;
    QLabel *pinyin;
    ClickLabel *hanzi_1ch, *hanzi_2ch, *hanzi_3ch, *hanzi_4ch, *hanzi_5ch;
    QPushButton *Key_Last, *Key_Next;
    QPushButton *Key_QuoteLeft, *Key_one, *Key_two, *Key_three, *Key_four, *Key_five, *Key_six, *Key_seven,
        *Key_eight, *Key_nine, *Key_zero, *Key_Minus, *Key_Equal, *Key_Backspace;
    QPushButton *Key_InputMethodSelect, *Key_Q, *Key_W, *Key_E, *Key_R, *Key_T, *Key_Y, *Key_U, *Key_I, *Key_O,
        *Key_P, *Key_BracketLeft, *Key_BracketRight, *Key_BackSlash;
    QPushButton *pushButtonCaps, *Key_A, *Key_S, *Key_D, *Key_F, *Key_G, *Key_H, *Key_J, *Key_K, *Key_L,
        *Key_Semicolon, *Key_Apostrophe, *Key_Enter;
    QPushButton *Key_ShiftLeft, *Key_Z, *Key_X, *Key_C, *Key_V, *Key_B, *Key_N, *Key_M, *Key_Comma, *Key_Period,
        *Key_Slash, *Key_Up, *Key_SpecialChar;
    // The spelling pushBottonHide is also the widget's object name, so a slot connected by name
    // has to use it as it stands.
    QPushButton *pushBottonHide, *Key_Ctrl, *Key_delete, *Key_Space, *Key_Home, *Key_End, *Key_Left, *Key_Down,
        *Key_Right;

    void setupUi(QWidget *form)
    {
        form->setObjectName("InputMethod");
        form->resize(800, 305);
        // MyInputMethod passes the keyboard's minimumHeight() to PanelPlacement::place() as the
        // lowest height it may shrink to, so raising this minimum leaves the placement less room
        // to avoid the field.
        form->setMinimumSize(640, 200);
        QPalette pal = form->palette();
        pal.setColor(QPalette::Base, Qt::white);
        pal.setColor(QPalette::Window, QColor(209, 209, 209));
        form->setPalette(pal);
        form->setAutoFillBackground(true);

        gridLayout = new QGridLayout(form);
        gridLayout->setContentsMargins(0, 0, 0, 0);
        verticalLayout = new QVBoxLayout;
        verticalLayout->setSpacing(1);
        gridLayout->addLayout(verticalLayout, 0, 0);

        // Adds the row to the vertical layout at once, so the order of the calls is the order on
        // the screen.
        auto row = [this](const char *name) {
            auto *l = new QHBoxLayout;
            l->setObjectName(name);
            l->setSpacing(1);
            verticalLayout->addLayout(l);
            return l;
        };
        QHBoxLayout *current = nullptr;
        // Captures current by reference and appends to whatever row it points to at the time of
        // the call. A row has to be opened before the first key, since current starts out null.
        auto key = [form, &current](const char *name, const char *icon = nullptr) {
            auto *b = new QPushButton(form);
            b->setObjectName(name);
            // The edited field has to keep the focus while keys are pressed, or the text would
            // lose its target.
            b->setFocusPolicy(Qt::NoFocus);
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            // An explicit minimum replaces the one a button derives from its text and icon, so a
            // long label cannot keep a row from shrinking with the panel.
            b->setMinimumSize(10, 10);
            if (icon)
                b->setIcon(QIcon(icon));
            current->addWidget(b);
            return b;
        };

        // The chained assignment both stores the row in its member and makes it the one key()
        // appends to.
        current = horizontalLayout_r6 = row("horizontalLayout_r6");
        pinyin = new QLabel(form);
        pinyin->setObjectName("pinyin");
        pinyin->setFixedWidth(75);
        pinyin->setFrameShape(QFrame::Box);
        current->addWidget(pinyin);
        // Takes up spare width between the pinyin label and the candidates, which keeps the
        // candidates together towards the right.
        current->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        // Each candidate is a fingertip target of its own, apart from its neighbours.
        ClickLabel **labels[5] = {&hanzi_1ch, &hanzi_2ch, &hanzi_3ch, &hanzi_4ch, &hanzi_5ch};
        for (int i = 0; i < 5; ++i) {
            // Stores the new label in its member through the address in the array, with l as a
            // short name for the lines below.
            auto *l = *labels[i] = new ClickLabel(form);
            l->setObjectName(QString("hanzi_%1ch").arg(i + 1));
            l->setMinimumSize(candidateWidth, candidateHeight);
            // Preferred width lets a candidate with a longer text grow past the 64 pixel minimum;
            // in height it fills the row.
            l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
            l->setAlignment(Qt::AlignCenter);
            l->setFrameShape(QFrame::Box);
            l->setAutoFillBackground(true);
            // With the background filled automatically, the label is painted in the Base colour,
            // the white set on the form's palette above, and stands out from the grey panel.
            l->setBackgroundRole(QPalette::Base);
            current->addWidget(l);
            current->addSpacing(candidateGap);
        }
        // The two paging keys share the candidate row, which is still the current one.
        Key_Last = key("Key_Last", ":/icon/lastpage.png");
        Key_Next = key("Key_Next", ":/icon/nextpage.png");

        current = horizontalLayout_r1 = row("horizontalLayout_r1");
        Key_QuoteLeft = key("Key_QuoteLeft");
        Key_one = key("Key_one");
        Key_two = key("Key_two");
        Key_three = key("Key_three");
        Key_four = key("Key_four");
        Key_five = key("Key_five");
        Key_six = key("Key_six");
        Key_seven = key("Key_seven");
        Key_eight = key("Key_eight");
        Key_nine = key("Key_nine");
        Key_zero = key("Key_zero");
        Key_Minus = key("Key_Minus");
        Key_Equal = key("Key_Equal");
        Key_Backspace = key("Key_Backspace", ":/icon/keybackspace.png");

        current = horizontalLayout_r2 = row("horizontalLayout_r2");
        Key_InputMethodSelect = key("Key_InputMethodSelect", ":/icon/keyinput.png");
        Key_Q = key("Key_Q");
        Key_W = key("Key_W");
        Key_E = key("Key_E");
        Key_R = key("Key_R");
        Key_T = key("Key_T");
        Key_Y = key("Key_Y");
        Key_U = key("Key_U");
        Key_I = key("Key_I");
        Key_O = key("Key_O");
        Key_P = key("Key_P");
        Key_BracketLeft = key("Key_BracketLeft");
        Key_BracketRight = key("Key_BracketRight");
        Key_BackSlash = key("Key_BackSlash");

        // Thirteen keys share the width here and in the next row, against fourteen in each of the
        // two rows above, so the keys do not line up in columns.
        current = horizontalLayout_r4 = row("horizontalLayout_r4");
        pushButtonCaps = key("pushButtonCaps");
        Key_A = key("Key_A");
        Key_S = key("Key_S");
        Key_D = key("Key_D");
        Key_F = key("Key_F");
        Key_G = key("Key_G");
        Key_H = key("Key_H");
        Key_J = key("Key_J");
        Key_K = key("Key_K");
        Key_L = key("Key_L");
        Key_Semicolon = key("Key_Semicolon");
        Key_Apostrophe = key("Key_Apostrophe");
        Key_Enter = key("Key_Enter", ":/icon/keyenter.png");

        current = horizontalLayout_r5 = row("horizontalLayout_r5");
        Key_ShiftLeft = key("Key_ShiftLeft", ":/icon/keyshift.png");
        Key_Z = key("Key_Z");
        Key_X = key("Key_X");
        Key_C = key("Key_C");
        Key_V = key("Key_V");
        Key_B = key("Key_B");
        Key_N = key("Key_N");
        Key_M = key("Key_M");
        Key_Comma = key("Key_Comma");
        Key_Period = key("Key_Period");
        Key_Slash = key("Key_Slash");
        Key_Up = key("Key_Up", ":/icon/arrowup.png");
        Key_SpecialChar = key("Key_SpecialChar", ":/icon/symbolkey.png");

        current = horizontalLayout_r3 = row("horizontalLayout_r3");
        pushBottonHide = key("pushBottonHide", ":/icon/keyhide.png");
        Key_Ctrl = key("Key_Ctrl", ":/icon/controlbyhand.png");
        Key_delete = key("Key_delete", ":/icon/keydelete.png");
        Key_Space = key("Key_Space");
        Key_Home = key("Key_Home", ":/icon/keyhome.png");
        Key_End = key("Key_End", ":/icon/keyend.png");
        Key_Left = key("Key_Left", ":/icon/arrowleft.png");
        Key_Down = key("Key_Down", ":/icon/arrowdown.png");
        Key_Right = key("Key_Right", ":/icon/arrowright.png");
        // The other keys in this row have a stretch factor of 0, so spare width goes to the space
        // bar. The value 4 would matter as a proportion only if another key were given a factor as
        // well.
        horizontalLayout_r3->setStretchFactor(Key_Space, 4);

        // Needs every label and key to exist, as it sets their texts through the pointers.
        retranslateUi(form);
        // Searches the form's children by object name and connects slots named
        // on_<object>_<signal>; on_Key_Backspace_released, for one, goes with the released()
        // signal of Key_Backspace. It has to come after all widgets are built and named, because a
        // child added later is not connected.
        QMetaObject::connectSlotsByName(form);
    }

    // Sets texts only and leaves icons and layout alone. A later call also puts the candidates,
    // the input method key and the caps key back to the texts given here, whatever they show by
    // then.
    void retranslateUi(QWidget *form)
    {
        form->setWindowTitle(tr("Form"));
        // Initial candidate texts, each made of the position number, a space and the character.
        hanzi_1ch->setText(tr("1 书"));
        hanzi_2ch->setText(tr("2 输"));
        hanzi_3ch->setText(tr("3 数"));
        hanzi_4ch->setText(tr("4 属"));
        hanzi_5ch->setText(tr("5 熟"));
        Key_Last->setText(tr("上一页"));
        Key_Next->setText(tr("下一页"));
        // Texts and keys are paired by index, so both arrays must keep the same order and length:
        // index 0 is the back quote, 1 to 9 are those digits, 10 is "0" on Key_zero, and 11 and 12
        // are "-" and "=".
        const char *digitRow[13] = {"`", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "="};
        QPushButton *digitKeys[13] = {Key_QuoteLeft, Key_one, Key_two, Key_three, Key_four, Key_five, Key_six,
                                      Key_seven, Key_eight, Key_nine, Key_zero, Key_Minus, Key_Equal};
        for (int i = 0; i < 13; ++i)
            digitKeys[i]->setText(tr(digitRow[i]));
        Key_Backspace->setText(tr("退格"));
        Key_InputMethodSelect->setText(tr("英文"));
        // Runs along the three letter rows and must match letterKeys position by position: index 0
        // is q, 10 is a on Key_A and 19 is z on Key_Z.
        const char *letters = "qwertyuiopasdfghjklzxcvbnm";
        QPushButton *letterKeys[26] = {Key_Q, Key_W, Key_E, Key_R, Key_T, Key_Y, Key_U, Key_I, Key_O,
                                       Key_P, Key_A, Key_S, Key_D, Key_F, Key_G, Key_H, Key_J, Key_K,
                                       Key_L, Key_Z, Key_X, Key_C, Key_V, Key_B, Key_N, Key_M};
        for (int i = 0; i < 26; ++i)
            letterKeys[i]->setText(tr(QByteArray(1, letters[i]).constData()));
        Key_BracketLeft->setText(tr("["));
        Key_BracketRight->setText(tr("]"));
        Key_BackSlash->setText(tr("\\"));
        pushButtonCaps->setText(tr("大写"));
        Key_Semicolon->setText(tr(";"));
        Key_Apostrophe->setText(tr("'"));
        Key_Enter->setText(tr("Enter"));
        Key_ShiftLeft->setText(tr("Shift"));
        Key_Comma->setText(tr(","));
        Key_Period->setText(tr("."));
        Key_Slash->setText(tr("/"));
        Key_Up->setText(tr("上"));
        Key_SpecialChar->setText(tr("特殊字"));
        pushBottonHide->setText(tr("隐藏"));
        Key_Ctrl->setText(tr("Ctrl"));
        Key_delete->setText(tr("删除"));
        // Key_Space is passed over: it gets neither text here nor an icon in setupUi(), so its
        // face stays blank.
        Key_Home->setText(tr("行首"));
        Key_End->setText(tr("行尾"));
        Key_Left->setText(tr("左"));
        Key_Down->setText(tr("下"));
        Key_Right->setText(tr("右"));
    }
};
