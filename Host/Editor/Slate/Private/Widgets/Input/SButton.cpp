/*
 * Builds a button from its arguments, works out its caption and forwards a press to the click
 * delegate.
 */
#include "Widgets/Input/SButton.h"

#include "Widgets/Text/STextBlock.h"

SButton::SButton() = default;

SButton::~SButton() = default;

void SButton::Construct(const FArguments& InArgs)
{
	Text = InArgs._Text;
	OnClicked = InArgs._OnClicked;
	SetContent(InArgs._Content.Widget);
}

FText SButton::GetCaption() const
{
	if (Text.IsSet())
	{
		return Text.Get();
	}
	// The type name is compared before the static_cast, so content of a type with another name
	// yields an empty caption.
	if (GetContent()->GetType() == FName(TEXT("STextBlock")))
	{
		return static_cast<const STextBlock&>(GetContent().Get()).GetText();
	}
	return FText::GetEmpty();
}

FReply SButton::Press()
{
	if (!IsEnabled() || !OnClicked.IsBound())
	{
		return FReply::Unhandled();
	}
	return OnClicked.Execute();
}

void SButton::SetOnClicked(FOnClicked InOnClicked)
{
	OnClicked = MoveTemp(InOnClicked);
}
