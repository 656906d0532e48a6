// The facade's construction: its read-outs are the worker's own fields.
#include "quorlex/writer_core.h"

namespace quorlex {

CWriterCore::CWriterCore(Options options)
    : m_worker(std::make_shared<Worker>(std::move(options))),
      m_bConnected(m_worker->Conn().m_bConnected),
      m_bBusy(m_worker->m_bBusy),
      m_nCurrentCommand(m_worker->Link().m_nCurrentCommand),
      m_byFwVersion(m_worker->m_byFwVersion),
      m_dwDeviceId(m_worker->m_dwDeviceId),
      m_dwConfig0(m_worker->m_dwConfig0),
      m_dwConfig1(m_worker->m_dwConfig1),
      m_byOutReport(m_worker->Link().m_byOutReport),
      m_byInReport(m_worker->Link().m_byInReport),
      m_wLastChecksum(m_worker->Link().m_wLastChecksum) {}

CWriterCore::~CWriterCore() = default;

}  // namespace quorlex
