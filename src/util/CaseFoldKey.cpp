/*
 * Stores an id's text together with its case-folded hash, so the two stay in step.
 */
#include "util/CaseFoldKey.h"

namespace Vantry::Generic {

void CaseFoldKey::Refresh(const std::string& id) const {
    m_source = id;
    m_hash = StringExt::FoldHash(id);
}

}  // namespace Vantry::Generic
