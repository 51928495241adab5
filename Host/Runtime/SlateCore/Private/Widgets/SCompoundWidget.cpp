/*
 * An empty slot holds the shared null widget, which the child listing recognises and leaves out.
 */
#include "Widgets/SCompoundWidget.h"

SCompoundWidget::SCompoundWidget()
	: ChildSlot(SNullWidget::NullWidget)
{
}

void SCompoundWidget::GetChildWidgets(TArray<TSharedRef<SWidget>>& OutChildren) const
{
	if (ChildSlot != SNullWidget::NullWidget)
	{
		OutChildren.Add(ChildSlot);
	}
}
