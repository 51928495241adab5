// SWidget: the base of every widget. The host has no drawing; a widget is a node that Details-panel
// rows hold. It keeps what the panel evaluates when it draws (visibility, enabled state, tool tip),
// the name of its type (as SNew records it), and its children, so that a drawing can describe it.
#pragma once

#include "CoreMinimal.h"
#include "Layout/Visibility.h"
#include "Misc/Attribute.h"
#include "Templates/SharedPointer.h"

class SLATECORE_API SWidget : public TSharedFromThis<SWidget>
{
public:
	virtual ~SWidget();

	SWidget(const SWidget&) = delete;
	SWidget& operator=(const SWidget&) = delete;

	// The visibility attribute's current value (Visible unless set).
	EVisibility GetVisibility() const
	{
		return Visibility.Get();
	}

	virtual void SetVisibility(TAttribute<EVisibility> InVisibility);

	// Whether the widget itself is enabled (its enabled attribute's current value, true unless set).
	bool IsEnabled() const
	{
		return EnabledState.Get();
	}

	void SetEnabled(TAttribute<bool> InEnabledState);

	// The tool tip text (empty unless set).
	FText GetToolTipText() const
	{
		return ToolTipText.Get();
	}

	void SetToolTipText(const TAttribute<FText>& InToolTipText);

	// The widget's type name, e.g. "STextBlock" ("SWidget" for a widget made without SNew).
	FName GetType() const
	{
		return TypeOfWidget;
	}

	FString GetTypeAsString() const
	{
		return TypeOfWidget.ToString();
	}

	// The widgets this one holds, in order (none for a leaf).
	virtual void GetChildWidgets(TArray<TSharedRef<SWidget>>& OutChildren) const;

	// Set by widget construction (SNew) before Construct runs.
	void SetWidgetType(FName InTypeOfWidget)
	{
		TypeOfWidget = InTypeOfWidget;
	}

protected:
	SWidget();

	TAttribute<EVisibility> Visibility;
	TAttribute<bool> EnabledState;
	TAttribute<FText> ToolTipText;

private:
	FName TypeOfWidget;
};
