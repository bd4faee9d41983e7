#pragma once

class PicWidget;
class QString;
class SysPara;
struct vars_t;

// The print road of a dot-picture message: the print columns of the grid, its variables and
// their glyph strips, read from the grid of one PicWidget.
class PicPrintData {
public:
    explicit PicPrintData(PicWidget &widget) : pic(widget) {}

    void getPrintDat(unsigned char *buffer, unsigned char part, SysPara *para);
    void resizePicRect(bool keepTop);
    int getPicRealHeight() const;
    int readVar(SysPara *para, unsigned char split);
    int VarGetWidth(int col, int row, unsigned char *info) const;
    void getCharRamData(SysPara *para);
    int inputRamDot(const QString &text, unsigned char *columns, vars_t *record);
    void renderPrintData(SysPara *para);

private:
    PicWidget &pic;
};
