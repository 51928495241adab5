// STextBlock: a line of text in a font.
#pragma once

#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"

class SLATE_API STextBlock : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(STextBlock)
		: _Text()
		, _Font()
	{
	}
	SLATE_ATTRIBUTE(FText, Text)
	SLATE_ATTRIBUTE(FSlateFontInfo, Font)
	SLATE_END_ARGS()

	STextBlock();
	~STextBlock() override;

	void Construct(const FArguments& InArgs);

	// The text as it reads now (a bound text is evaluated).
	const FText& GetText() const
	{
		return BoundText.Get();
	}

	void SetText(const TAttribute<FText>& InText);

	FSlateFontInfo GetFont() const
	{
		return Font.Get();
	}

	void SetFont(const TAttribute<FSlateFontInfo>& InFont);

private:
	TAttribute<FText> BoundText;
	TAttribute<FSlateFontInfo> Font;
};
