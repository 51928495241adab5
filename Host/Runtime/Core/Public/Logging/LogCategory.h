// Log categories: a name and a verbosity filter that UE_LOG consults.
#pragma once

#include "CoreTypes.h"
#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"

// Holds one log category's run-time filter beside its compile-time ceiling. The logging macros
// read the ceiling as a constant from the category's type, so calls above it are discarded during
// compilation, and the remaining calls ask IsSuppressed at run time. The template hands both
// levels to the base constructor, so code that has only an FLogCategoryBase can still query and
// change the filter.
struct CORE_API FLogCategoryBase
{
	FLogCategoryBase(const TCHAR* CategoryName, ELogVerbosity::Type InDefaultVerbosity,
		ELogVerbosity::Type InCompileTimeVerbosity);
	~FLogCategoryBase();

	FLogCategoryBase(const FLogCategoryBase&) = delete;
	FLogCategoryBase& operator=(const FLogCategoryBase&) = delete;

	// True when a message of this verbosity is filtered out. Fatal is never suppressed.
	FORCEINLINE bool IsSuppressed(ELogVerbosity::Type VerbosityLevel) const
	{
		// Masking strips flag bits such as BreakOnLog, which would otherwise push the level above
		// the filter: Warning | BreakOnLog is 0x83 and masks back to 3.
		const ELogVerbosity::Type Level = ELogVerbosity::Type(VerbosityLevel & ELogVerbosity::VerbosityMask);
		return Level != ELogVerbosity::Fatal && Level > Verbosity;
	}

	FORCEINLINE const FName& GetCategoryName() const { return CategoryFName; }
	FORCEINLINE ELogVerbosity::Type GetVerbosity() const { return Verbosity; }
	FORCEINLINE ELogVerbosity::Type GetDefaultVerbosity() const { return DefaultVerbosity; }
	FORCEINLINE ELogVerbosity::Type GetCompileTimeVerbosity() const { return CompileTimeVerbosity; }

	// Sets the run-time filter, clamped to what was compiled in.
	void SetVerbosity(ELogVerbosity::Type Verbosity);
	void ResetToDefault() { SetVerbosity(DefaultVerbosity); }

private:
	ELogVerbosity::Type Verbosity;
	ELogVerbosity::Type DefaultVerbosity;
	const ELogVerbosity::Type CompileTimeVerbosity;
	const FName CategoryFName;
};

template <ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity>
struct FLogCategory : public FLogCategoryBase
{
	static_assert((InDefaultVerbosity & ELogVerbosity::VerbosityMask) < ELogVerbosity::NumVerbosity,
		"Bogus default verbosity.");
	static_assert(InCompileTimeVerbosity < ELogVerbosity::NumVerbosity, "Bogus compile time verbosity.");

	// Hides the base member of the same name, giving UE_LOG a value it can test in if constexpr.
	static constexpr ELogVerbosity::Type CompileTimeVerbosity = InCompileTimeVerbosity;

	FORCEINLINE FLogCategory(const TCHAR* InCategoryName)
		: FLogCategoryBase(InCategoryName, InDefaultVerbosity, InCompileTimeVerbosity)
	{
	}
};
