// SCompoundWidget: a widget with one child slot that holds its content.
#pragma once

#include "CoreMinimal.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SWidget.h"

class SLATECORE_API SCompoundWidget : public SWidget
{
public:
	const TSharedRef<SWidget>& GetContent() const
	{
		return ChildSlot;
	}

	void SetContent(const TSharedRef<SWidget>& InContent)
	{
		ChildSlot = InContent;
	}

	void GetChildWidgets(TArray<TSharedRef<SWidget>>& OutChildren) const override;

protected:
	SCompoundWidget();

	TSharedRef<SWidget> ChildSlot;
};
