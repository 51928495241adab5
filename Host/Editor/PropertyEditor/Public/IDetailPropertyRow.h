// IDetailPropertyRow: a standard property row that a layout added; every setter returns the row so
// that calls chain.
#pragma once

#include "CoreMinimal.h"
#include "Framework/SlateDelegates.h"
#include "Layout/Visibility.h"
#include "Misc/Attribute.h"
#include "PropertyHandle.h"

class FDetailWidgetDecl;
class FDetailWidgetRow;

DECLARE_DELEGATE_RetVal_OneParam(bool, FIsResetToDefaultVisible, TSharedPtr<IPropertyHandle>);
DECLARE_DELEGATE_OneParam(FResetToDefaultHandler, TSharedPtr<IPropertyHandle>);

// Replaces the row's reset-to-default button: when it shows and what it does.
class FResetToDefaultOverride
{
public:
	static FResetToDefaultOverride Create(FIsResetToDefaultVisible InIsResetToDefaultVisible,
		FResetToDefaultHandler InResetToDefaultClicked, bool bInPropagateToChildren = false)
	{
		FResetToDefaultOverride Override;
		Override.IsResetToDefaultVisibleDelegate = InIsResetToDefaultVisible;
		Override.OnResetToDefaultClickedDelegate = InResetToDefaultClicked;
		Override.bPropagateToChildren = bInPropagateToChildren;
		return Override;
	}

	static FResetToDefaultOverride Create(FResetToDefaultHandler InResetToDefaultClicked, bool bInPropagateToChildren = false)
	{
		FResetToDefaultOverride Override;
		Override.OnResetToDefaultClickedDelegate = InResetToDefaultClicked;
		Override.bPropagateToChildren = bInPropagateToChildren;
		return Override;
	}

	// No reset button at all.
	static FResetToDefaultOverride Hide(bool bInPropagateToChildren = false)
	{
		FResetToDefaultOverride Override;
		Override.bForceHide = true;
		Override.bPropagateToChildren = bInPropagateToChildren;
		return Override;
	}

	FIsResetToDefaultVisible IsResetToDefaultVisibleDelegate;
	FResetToDefaultHandler OnResetToDefaultClickedDelegate;
	bool bPropagateToChildren = false;
	bool bForceHide = false;
};

class IDetailPropertyRow
{
public:
	virtual ~IDetailPropertyRow() {}

	// Shown, hidden (its space kept) or collapsed; a getter is evaluated each time the panel draws.
	// A later call replaces an earlier one.
	virtual IDetailPropertyRow& Visibility(TAttribute<EVisibility> Visibility) = 0;

	virtual IDetailPropertyRow& DisplayName(const FText& InDisplayName) = 0;

	virtual IDetailPropertyRow& ToolTip(const FText& InToolTip) = 0;

	virtual IDetailPropertyRow& IsEnabled(TAttribute<bool> InIsEnabled) = 0;

	virtual IDetailPropertyRow& EditCondition(TAttribute<bool> EditConditionValue, FOnBooleanValueChanged OnEditConditionValueChanged) = 0;

	virtual IDetailPropertyRow& ShowPropertyButtons(bool bShowPropertyButtons) = 0;

	virtual IDetailPropertyRow& ShouldAutoExpand(bool bForceExpansion = true) = 0;

	virtual IDetailPropertyRow& OverrideResetToDefault(const FResetToDefaultOverride& ResetToDefault) = 0;

	virtual TSharedPtr<IPropertyHandle> GetPropertyHandle() = 0;

	// The name and value widgets the row would show without customization.
	virtual void GetDefaultWidgets(TSharedPtr<SWidget>& OutNameWidget, TSharedPtr<SWidget>& OutValueWidget,
		bool bAddWidgetDecoration = false) = 0;
	virtual void GetDefaultWidgets(TSharedPtr<SWidget>& OutNameWidget, TSharedPtr<SWidget>& OutValueWidget,
		FDetailWidgetRow& Row, bool bAddWidgetDecoration = false) = 0;

	// Replaces the row's widgets; with bShowChildren the property's child rows are still built.
	virtual FDetailWidgetRow& CustomWidget(bool bShowChildren = false) = 0;

	virtual FDetailWidgetDecl* CustomNameWidget() = 0;
	virtual FDetailWidgetDecl* CustomValueWidget() = 0;
};
