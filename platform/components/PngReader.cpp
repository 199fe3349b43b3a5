/*
 * Ties a QImageReader to PNG, with no format detection to fall back on.
 */
#include "platform/components/PngReader.h"

PngReader::PngReader(const QString& fileName)
    : QImageReader(fileName, "png")
{
    setAutoDetectImageFormat(false);
}
