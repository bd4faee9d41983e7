// Builds the panel's dot-font library (the files of /opt/zk) from Debian's bitmap fonts:
//   asc.bin   96 glyphs (codes 32-127, 127 holding the superscript two) for each of the nine
//             font rows, each row at its base offset;
//   HZK7S ST1010 HZK12S HZK16S HZK16H ST2424 HZK24H
//             one glyph per GB2312 code (hi, lo) at bytes x ((hi - 0xA1) x 94 + (lo - 0xA1));
//   unitogb   two bytes (GB2312 high, low) per Unicode code point from 32 to 0xFFFF.
// Glyphs are stored row by row from the top, ceil(width / 8) bytes a row, the most significant
// bit the leftmost dot; a record may be longer than its rows. GB2312 order comes from iconv.
//
//   make_dot_fonts <output folder> [<misc font folder> [<wqy bitmap folder> [<zenhei file>]]]

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H
#include FT_SYNTHESIS_H

#include <iconv.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

struct Source {
    std::string file;
    int pixelSize;      // strike or outline size
    int baseline = -1;  // row of the baseline in the box; -1: the face's descent at the bottom
    bool outline;       // render the outline even when the face has strikes
    bool embolden;
};

struct AscRow {
    int base, bytes, height, width;
    Source src;
};

struct ZhFile {
    const char *name;
    int bytes, height, width;
    Source src;
};

std::string g_misc = "/usr/share/fonts/X11/misc";
std::string g_zenhei = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc";

FT_Library g_ft;
std::map<std::string, FT_Face> g_faces;

FT_Face face(const Source &s)
{
    const std::string key = s.file + "#" + std::to_string(s.pixelSize);
    auto it = g_faces.find(key);
    if (it != g_faces.end())
        return it->second;
    FT_Face f = nullptr;
    if (FT_New_Face(g_ft, s.file.c_str(), 0, &f) != 0) {
        std::fprintf(stderr, "make_dot_fonts: cannot open %s\n", s.file.c_str());
        g_faces[key] = nullptr;
        return nullptr;
    }
    if (FT_Set_Pixel_Sizes(f, 0, FT_UInt(s.pixelSize)) != 0 && f->num_fixed_sizes > 0)
        FT_Select_Size(f, 0);
    g_faces[key] = f;
    return f;
}

// Draws code point u of the source into a height x width box, baseline placed so that the
// face's descent sits at the bottom; returns false when the face has no such glyph.
bool drawGlyph(const Source &s, unsigned u, int height, int width, std::vector<unsigned char> &box)
{
    box.assign(size_t(height * width), 0);
    FT_Face f = face(s);
    if (!f)
        return false;
    const FT_UInt index = FT_Get_Char_Index(f, u);
    if (index == 0)
        return false;
    // Outlines are auto-hinted for the grid: the face's own hints drop strokes at small sizes.
    FT_Int32 flags = FT_LOAD_TARGET_MONO;
    flags |= s.outline ? FT_LOAD_NO_BITMAP | FT_LOAD_FORCE_AUTOHINT : FT_LOAD_MONOCHROME;
    if (FT_Load_Glyph(f, index, flags) != 0)
        return false;
    if (s.embolden)
        FT_GlyphSlot_Embolden(f->glyph);
    if (FT_Render_Glyph(f->glyph, FT_RENDER_MODE_MONO) != 0)
        return false;
    const FT_Bitmap &bm = f->glyph->bitmap;
    int ascent = int(f->size->metrics.ascender >> 6);
    int descent = -int(f->size->metrics.descender >> 6);
    if (ascent + descent <= 0) {
        ascent = height;
        descent = 0;
    }
    // Scale the face's line box to the target height when it is taller.
    int baseline = s.baseline >= 0 ? s.baseline : height - descent;
    // An outline ideograph fills its em square from about 1/8 under the baseline.
    if (s.baseline < 0 && s.outline)
        baseline = (height * 7 + 4) / 8;
    const int top = baseline - f->glyph->bitmap_top;
    const int left = f->glyph->bitmap_left < 0 ? 0 : f->glyph->bitmap_left;
    for (unsigned y = 0; y < bm.rows; ++y)
        for (unsigned x = 0; x < bm.width; ++x) {
            const bool on = (bm.buffer[y * unsigned(bm.pitch) + x / 8] >> (7 - x % 8)) & 1;
            const int ty = top + int(y), tx = left + int(x);
            if (on && ty >= 0 && ty < height && tx >= 0 && tx < width)
                box[size_t(ty * width + tx)] = 1;
        }
    return true;
}

void packGlyph(const std::vector<unsigned char> &box, int height, int width, unsigned char *out)
{
    const int rowBytes = (width + 7) / 8;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (box[size_t(y * width + x)])
                out[y * rowBytes + x / 8] |= (unsigned char)(0x80 >> (x % 8));
}

bool writeFile(const std::string &path, const std::vector<unsigned char> &data)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "make_dot_fonts: cannot write %s\n", path.c_str());
        return false;
    }
    const bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    return std::fclose(f) == 0 && ok;
}

// GB2312 code (hi << 8 | lo) -> Unicode, for every code glibc's iconv knows.
std::map<unsigned, unsigned> gb2312Table()
{
    std::map<unsigned, unsigned> table;
    iconv_t cd = iconv_open("UTF-32LE", "GB2312");
    if (cd == iconv_t(-1)) {
        std::perror("make_dot_fonts: iconv_open");
        return table;
    }
    for (unsigned hi = 0xA1; hi <= 0xFE; ++hi)
        for (unsigned lo = 0xA1; lo <= 0xFE; ++lo) {
            char in[2] = {char(hi), char(lo)};
            unsigned char out[8] = {};
            char *ip = in, *op = reinterpret_cast<char *>(out);
            size_t il = 2, ol = sizeof out;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            if (iconv(cd, &ip, &il, &op, &ol) == size_t(-1) || il != 0 || ol != 4)
                continue;
            const unsigned u = out[0] | out[1] << 8 | out[2] << 16 | unsigned(out[3]) << 24;
            table[hi << 8 | lo] = u;
        }
    iconv_close(cd);
    return table;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_dot_fonts <output folder> [misc folder] [wqy folder] [zenhei]\n");
        return 2;
    }
    const std::string out = argv[1];
    if (argc > 2)
        g_misc = argv[2];
    std::string wqy = argc > 3 ? argv[3] : g_misc;
    if (argc > 4)
        g_zenhei = argv[4];
    if (FT_Init_FreeType(&g_ft) != 0)
        return 1;

    auto misc = [](const char *name, int px, int baseline = -1) {
        return Source{g_misc + "/" + name, px, baseline, false, false};
    };
    const AscRow ascRows[9] = {
        {20000, 8, 5, 5, misc("4x6.pcf.gz", 6, 5)},
        {100, 8, 7, 5, misc("5x7.pcf.gz", 7)},
        {2000, 10, 9, 7, misc("6x9.pcf.gz", 9)},
        {3000, 12, 12, 8, misc("6x12.pcf.gz", 12)},
        {5000, 16, 16, 8, misc("8x16.pcf.gz", 16)},
        {7000, 32, 16, 12, misc("9x18.pcf.gz", 18)},
        {11000, 72, 24, 24, misc("12x24.pcf.gz", 24)},
        {11000, 72, 24, 24, misc("12x24.pcf.gz", 24)},
        {11000, 72, 24, 24, misc("12x24.pcf.gz", 24)},
    };
    std::vector<unsigned char> asc(20000 + 96 * 8, 0);
    std::vector<unsigned char> box;
    for (const AscRow &row : ascRows) {
        for (int g = 0; g < 96; ++g) {
            const unsigned u = g == 95 ? 0xB2u : unsigned(32 + g);
            drawGlyph(row.src, u, row.height, row.width, box);
            packGlyph(box, row.height, row.width, &asc[size_t(row.base + row.bytes * g)]);
        }
    }
    bool ok = writeFile(out + "/asc.bin", asc);

    const std::map<unsigned, unsigned> gb = gb2312Table();
    if (gb.empty())
        return 1;
    const Source song12{wqy + "/wenquanyi_9pt.pcf", 12, -1, false, false};
    const Source song16{wqy + "/wenquanyi_12pt.pcf", 16, -1, false, false};
    const ZhFile zhFiles[] = {
        {"HZK7S", 16, 8, 8, {g_zenhei, 8, -1, true, false}},
        {"ST1010", 20, 10, 9, {g_zenhei, 10, -1, true, false}},
        {"HZK12S", 24, 12, 12, song12},
        {"HZK16S", 32, 16, 16, song16},
        {"HZK16H", 32, 16, 16, {g_zenhei, 16, -1, true, false}},
        {"ST2424", 72, 24, 24, {g_zenhei, 24, -1, true, false}},
        {"HZK24H", 72, 24, 24, {g_zenhei, 24, -1, true, true}},
    };
    for (const ZhFile &zf : zhFiles) {
        std::vector<unsigned char> data(size_t(94 * 94 * zf.bytes), 0);
        for (const auto &[code, u] : gb) {
            const unsigned hi = code >> 8, lo = code & 0xFF;
            const size_t offset = size_t(zf.bytes) * ((hi - 0xA1) * 94 + (lo - 0xA1));
            if (!drawGlyph(zf.src, u, zf.height, zf.width, box) && zf.src.file != g_zenhei) {
                // A bitmap face without the character: the outline face stands in.
                drawGlyph({g_zenhei, zf.height, -1, true, false}, u, zf.height, zf.width, box);
            }
            packGlyph(box, zf.height, zf.width, &data[offset]);
        }
        ok = writeFile(out + "/" + zf.name, data) && ok;
    }

    std::vector<unsigned char> unitogb(size_t(2 * (0x10000 - 32)), 0);
    for (const auto &[code, u] : gb) {
        if (u < 32 || u > 0xFFFF)
            continue;
        unitogb[size_t(2 * (u - 32))] = (unsigned char)(code >> 8);
        unitogb[size_t(2 * (u - 32) + 1)] = (unsigned char)(code & 0xFF);
    }
    ok = writeFile(out + "/unitogb", unitogb) && ok;

    for (auto &[key, f] : g_faces)
        if (f)
            FT_Done_Face(f);
    FT_Done_FreeType(g_ft);
    return ok ? 0 : 1;
}
