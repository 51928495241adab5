// SButton: a button with a caption (or other content) that calls its OnClicked delegate when pressed.
#pragma once

#include "CoreMinimal.h"
#include "Framework/SlateDelegates.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

class SLATE_API SButton : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SButton)
		: _Text()
	{
	}
	SLATE_DEFAULT_SLOT(FArguments, Content)
	SLATE_ATTRIBUTE(FText, Text)
	SLATE_EVENT(FOnClicked, OnClicked)
	SLATE_END_ARGS()

	SButton();
	~SButton() override;

	void Construct(const FArguments& InArgs);

	// The caption: the Text argument, else the text of a text block given as content.
	FText GetCaption() const;

	// Presses the button: calls OnClicked if the button is enabled and the delegate bound.
	FReply Press();

	void SetOnClicked(FOnClicked InOnClicked);

private:
	TAttribute<FText> Text;
	FOnClicked OnClicked;
};
