// quillmere-assets: renders the game's pictures and the glyph table from PT Sans.
// Run by hand when the art changes; its outputs are kept in assets/.

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

#include "tools/assetgen/ArtSupport.h"
#include "tools/assetgen/ChartArt.h"
#include "tools/assetgen/GlyphStripArt.h"
#include "tools/assetgen/IconArt.h"

namespace {

// Creates the file or empties an old one, so earlier content never stays behind the new. The count
// that write returns is compared with the full size, because a short write would leave a cut-off
// table or SVG; that ends in Fail just as a failed open does.
void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        Fail(QStringLiteral("cannot write %1").arg(path));
}

// The format is named, so the path's suffix has no say in it.
void SavePicture(const QImage& image, const QString& path)
{
    if (!image.save(path, "PNG"))
        Fail(QStringLiteral("cannot write %1").arg(path));
}

// The icon belongs to the packaging, beside the assets directory.
void WriteIcons(const QDir& sourceRoot)
{
    for (const int size : IconPixelSizes) {
        // The icon paths are relative to the root, so one string serves both for making the folder
        // and for placing the file: size 16 needs packaging/icons/hicolor/16x16/apps. The result
        // of mkpath is not looked at; a folder that could not be made shows up when the save into
        // it fails.
        sourceRoot.mkpath(QFileInfo(IconPngPath(size)).path());
        SavePicture(MakeIcon(size), sourceRoot.filePath(IconPngPath(size)));
    }
    sourceRoot.mkpath(QFileInfo(IconSvgPath()).path());
    WriteFile(sourceRoot.filePath(IconSvgPath()), MakeIconSvg());
}

} // namespace

int main(int argc, char* argv[])
{
    // Pictures only: no window is ever shown, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin while this object is built, so the variable must be set before
    // it. A value already in the environment is kept.
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders Quillmere's pictures and glyph table."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("fonts"), QStringLiteral("Directory holding the PT Sans .ttf files."),
                      QStringLiteral("dir"), QStringLiteral("/usr/share/fonts/truetype/paratype")});
    parser.addPositionalArgument(QStringLiteral("assets"), QStringLiteral("The assets directory to write into."));
    parser.process(app);
    // showHelp ends the program with status 1, so the line below can rely on there being one
    // argument.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(1);
    const QDir out(parser.positionalArguments().front());
    if (!out.exists())
        Fail(QStringLiteral("no directory %1").arg(out.path()));

    // Has to come before the rendering: the icon's letter, for one, is an outline taken from this
    // font.
    LoadPtSans(parser.value(QStringLiteral("fonts")));

    // The table is written from this strip alone, since the cells do not change with the ratio;
    // the loop below keeps only the pictures.
    const GlyphStrip strip = RenderGlyphStrip();
    SavePicture(strip.Picture, out.filePath(QStringLiteral("FontPic.png")));
    WriteFile(out.filePath(QStringLiteral("glyph_table.inc")), GlyphTableText(strip.Cells));
    SavePicture(MakeRevealedFace(), out.filePath(QStringLiteral("but_down.png")));
    SavePicture(MakeHiddenFace(), out.filePath(QStringLiteral("but_up.png")));
    SavePicture(MakeSplash(), out.filePath(QStringLiteral("Begin.png")));
    SavePicture(MakeAlphabetChart(), out.filePath(QStringLiteral("Alphabet.png")));
    for (const double ratio : PictureRatios) {
        // The number is written in its short form: 2 gives "@2x.png" and 1.5 gives "@1.5x.png".
        const QString suffix = QStringLiteral("@%1x.png").arg(ratio);
        SavePicture(RenderGlyphStrip(ratio).Picture, out.filePath(QStringLiteral("FontPic") + suffix));
        SavePicture(MakeRevealedFace(ratio), out.filePath(QStringLiteral("but_down") + suffix));
        SavePicture(MakeHiddenFace(ratio), out.filePath(QStringLiteral("but_up") + suffix));
        SavePicture(MakeSplash(ratio), out.filePath(QStringLiteral("Begin") + suffix));
        SavePicture(MakeAlphabetChart(ratio), out.filePath(QStringLiteral("Alphabet") + suffix));
    }
    // The parent of the assets directory is taken as the source root, so an argument of "assets"
    // puts the icons into assets/../packaging.
    WriteIcons(QDir(out.filePath(QStringLiteral(".."))));

    const GlyphCell& last = strip.Cells.back();
    std::printf("glyph strip: PT Sans %d px, %d of 3750 pixels used\n", GlyphPixelSize, last.Left + last.Width);
    return 0;
}
