/*
 * Starts widgets as visible and lets callers replace that attribute.
 */
#include "Widgets/SWidget.h"

SWidget::SWidget()
	: Visibility(EVisibility::Visible)
{
}

SWidget::~SWidget() = default;

void SWidget::SetVisibility(TAttribute<EVisibility> InVisibility)
{
	Visibility = MoveTemp(InVisibility);
}
