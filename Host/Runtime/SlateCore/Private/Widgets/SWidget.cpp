/*
 * Starts a widget visible and enabled, and stores its attributes without evaluating them, so a
 * bound getter runs when the value is asked for. The base reports no children; widgets that hold
 * some override that.
 */
#include "Widgets/SWidget.h"

SWidget::SWidget()
	: Visibility(EVisibility::Visible)
	, EnabledState(true)
	, TypeOfWidget(TEXT("SWidget"))
{
}

SWidget::~SWidget() = default;

void SWidget::SetVisibility(TAttribute<EVisibility> InVisibility)
{
	Visibility = MoveTemp(InVisibility);
}

void SWidget::SetEnabled(TAttribute<bool> InEnabledState)
{
	EnabledState = MoveTemp(InEnabledState);
}

void SWidget::SetToolTipText(const TAttribute<FText>& InToolTipText)
{
	ToolTipText = InToolTipText;
}

void SWidget::GetChildWidgets(TArray<TSharedRef<SWidget>>& OutChildren) const
{
	(void)OutChildren;
}
