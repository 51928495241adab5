// SWidget: the base of every widget. The host has no drawing; a widget is a node that Details-panel
// rows hold and whose visibility the panel evaluates.
#pragma once

#include "CoreMinimal.h"
#include "Layout/Visibility.h"
#include "Misc/Attribute.h"
#include "Templates/SharedPointer.h"

class SLATECORE_API SWidget : public TSharedFromThis<SWidget>
{
public:
	virtual ~SWidget();

	// The visibility attribute's current value (Visible unless set).
	EVisibility GetVisibility() const
	{
		return Visibility.Get();
	}

	virtual void SetVisibility(TAttribute<EVisibility> InVisibility);

protected:
	SWidget();

	TAttribute<EVisibility> Visibility;
};
