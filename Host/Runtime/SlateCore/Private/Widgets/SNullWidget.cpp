/*
 * Creates, during static initialization, the single collapsed leaf that other code compares with
 * to recognise an empty slot.
 */
#include "Widgets/SNullWidget.h"

#include "Widgets/SLeafWidget.h"

namespace
{
	class SNullWidgetContent : public SLeafWidget
	{
	public:
		SNullWidgetContent()
		{
			SetWidgetType(TEXT("SNullWidget"));
			SetVisibility(EVisibility::Collapsed);
		}
	};
} // namespace

TSharedRef<SWidget> SNullWidget::NullWidget = MakeShared<SNullWidgetContent>();
