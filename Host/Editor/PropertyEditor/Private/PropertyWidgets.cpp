/*
 * Both widgets hold their property node weakly and ask it for text on each call, so they follow
 * edits. Once the node is gone the value reads empty, and the label does too unless a name
 * override was given.
 */
#include "PropertyWidgets.h"

void SPropertyNameWidget::Construct(const FArguments& InArgs)
{
	Node = InArgs._Node;
	NameOverride = InArgs._NameOverride;
	bDisplayResetToDefault = InArgs._DisplayResetToDefault;
	bDisplayText = InArgs._DisplayText;
	if (!InArgs._ToolTipOverride.IsEmpty())
	{
		SetToolTipText(InArgs._ToolTipOverride);
	}
	else if (InArgs._Node.IsValid())
	{
		// The tooltip is taken from the node once, here, while GetLabel asks again each time.
		SetToolTipText(InArgs._Node->GetToolTip());
	}
}

FText SPropertyNameWidget::GetLabel() const
{
	if (!bDisplayText)
	{
		return FText::GetEmpty();
	}
	if (!NameOverride.IsEmpty())
	{
		return NameOverride;
	}
	if (TSharedPtr<FPropertyNode> Pinned = Node.Pin())
	{
		return Pinned->GetDisplayName();
	}
	return FText::GetEmpty();
}

void SPropertyValueWidget::Construct(const FArguments& InArgs)
{
	Node = InArgs._Node;
}

FString SPropertyValueWidget::GetValueText() const
{
	if (TSharedPtr<FPropertyNode> Pinned = Node.Pin())
	{
		return Pinned->GetDisplayValueText();
	}
	return FString();
}
