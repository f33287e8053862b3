/*
 * Turns a type tree back into C++ text, recursing through template arguments; two flags drop what
 * a stored value lacks.
 */
#include "TypeExpr.h"

std::string FTypeExpr::ToString() const
{
	return Format(true, true);
}

std::string FTypeExpr::ValueTypeString() const
{
	return Format(false, false);
}

std::string FTypeExpr::Format(bool bTopLevelConst, bool bWithReference) const
{
	std::string Text;
	// A pointee's const always stays: "const UFoo* const&" is stored as "const UFoo*", but "const
	// FFoo&" as "FFoo".
	if (bConst && (bTopLevelConst || PointerDepth > 0)) { Text += "const "; }
	if (bGlobal) { Text += "::"; }
	Text += Name;
	if (!Arguments.empty())
	{
		Text += '<';
		for (size_t Index = 0; Index < Arguments.size(); ++Index)
		{
			Text += Index ? ", " : "";
			// Arguments keep their own qualifiers even in the value form.
			Text += Arguments[Index].ToString();
		}
		Text += '>';
	}
	Text.append(PointerDepth, '*');
	if (bPointerConst && bTopLevelConst) { Text += " const"; }
	if (bWithReference && bReference) { Text += bRValueReference ? "&&" : "&"; }
	return Text;
}
