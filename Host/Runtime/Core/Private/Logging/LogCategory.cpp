/*
 * Holds a log category's runtime verbosity at or below its compile-time limit, with flag bits
 * masked off before the comparison.
 */
#include "Logging/LogCategory.h"

FLogCategoryBase::FLogCategoryBase(const TCHAR* CategoryName, ELogVerbosity::Type InDefaultVerbosity,
	ELogVerbosity::Type InCompileTimeVerbosity)
	: Verbosity(ELogVerbosity::Log)
	, DefaultVerbosity(InDefaultVerbosity)
	, CompileTimeVerbosity(InCompileTimeVerbosity)
	, CategoryFName(CategoryName)
{
	ResetToDefault();
}

FLogCategoryBase::~FLogCategoryBase() = default;

void FLogCategoryBase::SetVerbosity(ELogVerbosity::Type NewVerbosity)
{
	const ELogVerbosity::Type Level = ELogVerbosity::Type(NewVerbosity & ELogVerbosity::VerbosityMask);
	// Asking for VeryVerbose on a category compiled at Warning leaves it at Warning.
	Verbosity = Level < CompileTimeVerbosity ? Level : CompileTimeVerbosity;
}
