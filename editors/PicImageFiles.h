#pragma once

class PicWidget;
class QString;

// The picture files of the dot-picture grid: dot pictures (".png", with the cell markers) and
// pattern pictures (".jpg", black and white), saved from and loaded or inserted into one
// PicWidget; paths are panel paths.
class PicImageFiles {
public:
    explicit PicImageFiles(PicWidget &widget) : pic(widget) {}

    bool saveImage(const QString &path);
    bool loadImage(const QString &path, bool keepSize);
    bool insertImage(const QString &path, bool);
    bool saveImage1(const QString &path);
    bool insertImage1(const QString &path, bool replace);
    void resizePicWidth(bool = false);

private:
    PicWidget &pic;
};
