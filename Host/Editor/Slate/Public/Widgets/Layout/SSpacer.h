// SSpacer: empty space of a given size.
#pragma once

#include "CoreMinimal.h"
#include "Math/Vector2D.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"

// GetSize evaluates the stored attribute on each call, so a bound size may change between calls.
class SLATE_API SSpacer : public SLeafWidget
{
public:
	// A spacer declared without Size measures zero by zero.
	SLATE_BEGIN_ARGS(SSpacer)
		: _Size(FVector2D::ZeroVector)
	{
	}
	SLATE_ATTRIBUTE(FVector2D, Size)
	SLATE_END_ARGS()

	SSpacer();
	~SSpacer() override;

	void Construct(const FArguments& InArgs);

	FVector2D GetSize() const
	{
		return SpacerSize.Get();
	}

private:
	TAttribute<FVector2D> SpacerSize;
};
