/*
 * Keeps text and font as attributes, not values, so a bound one is evaluated when GetText or
 * GetFont is called.
 */
#include "Widgets/Text/STextBlock.h"

STextBlock::STextBlock() = default;

STextBlock::~STextBlock() = default;

void STextBlock::Construct(const FArguments& InArgs)
{
	BoundText = InArgs._Text;
	Font = InArgs._Font;
}

void STextBlock::SetText(const TAttribute<FText>& InText)
{
	BoundText = InText;
}

void STextBlock::SetFont(const TAttribute<FSlateFontInfo>& InFont)
{
	Font = InFont;
}
