// The standard widgets of a property row: its name label (with or without a reset-to-default
// button) and its value editor. The drawing reads what they show.
#pragma once

#include "CoreMinimal.h"
#include "PropertyNode.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"

class SPropertyNameWidget : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(SPropertyNameWidget)
		: _DisplayResetToDefault(false)
		, _DisplayText(true)
	{
	}
	SLATE_ARGUMENT(TSharedPtr<FPropertyNode>, Node)
	SLATE_ARGUMENT(FText, NameOverride)
	SLATE_ARGUMENT(FText, ToolTipOverride)
	SLATE_ARGUMENT(bool, DisplayResetToDefault)
	SLATE_ARGUMENT(bool, DisplayText)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	// The label: the override, else the property's display name (empty when text is not shown).
	FText GetLabel() const;

	bool HasResetToDefaultButton() const
	{
		return bDisplayResetToDefault;
	}

private:
	TWeakPtr<FPropertyNode> Node;
	FText NameOverride;
	bool bDisplayResetToDefault = false;
	bool bDisplayText = true;
};

class SPropertyValueWidget : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(SPropertyValueWidget)
	{
	}
	SLATE_ARGUMENT(TSharedPtr<FPropertyNode>, Node)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	// What the editor shows now.
	FString GetValueText() const;

private:
	TWeakPtr<FPropertyNode> Node;
};
