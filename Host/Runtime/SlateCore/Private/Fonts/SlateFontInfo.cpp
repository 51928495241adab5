/*
 * Creates fonts from the defaults or from a given typeface and size, unchecked.
 */
#include "Fonts/SlateFontInfo.h"

FSlateFontInfo::FSlateFontInfo() = default;

FSlateFontInfo::FSlateFontInfo(FName InTypefaceFontName, int32 InSize)
	: TypefaceFontName(InTypefaceFontName)
	, Size(InSize)
{
}
