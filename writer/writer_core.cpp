// The core's public face: every call goes to the worker or to the part of
// it that does the work, and the read-outs are the worker's own fields,
// read-only.
#include "quorlex/writer_core.h"

#include "worker.h"

namespace quorlex {

CWriterCore::CWriterCore(Options options)
    : m_worker(std::make_shared<Worker>(std::move(options))),
      m_bConnected(m_worker->Conn().m_bConnected),
      m_bBusy(m_worker->m_bBusy),
      m_byFwVersion(m_worker->m_byFwVersion),
      m_dwDeviceId(m_worker->m_dwDeviceId),
      m_dwConfig0(m_worker->m_dwConfig0),
      m_dwConfig1(m_worker->m_dwConfig1) {}

// Only gives up this object's share of the worker; the stop request is made in OnDestroy, not
// here.
CWriterCore::~CWriterCore() = default;

void CWriterCore::StartWorker() { m_worker->Start(); }
void CWriterCore::OnBnClickedConnect() { m_worker->OnBnClickedConnect(); }
Outcome CWriterCore::OnBnClickedTransform() { return m_worker->OnBnClickedTransform(); }
void CWriterCore::OnCbnSelchangeSeries() { m_worker->OnCbnSelchangeSeries(); }
void CWriterCore::OnDestroy() { m_worker->Stop(); }
int CWriterCore::StartCommand(int command) { return m_worker->StartCommand(command); }
void CWriterCore::Disconnect() { m_worker->Disconnect(); }
int CWriterCore::FindWriterDevice() { return m_worker->FindWriterDevice(); }
int CWriterCore::SendPacket() { return m_worker->Link().SendPacket(); }
int CWriterCore::ReceiveReply() { return m_worker->Link().ReceiveReply(); }
int CWriterCore::SendSimpleCommand(int command) { return m_worker->Link().SendSimpleCommand(command); }
int CWriterCore::ConnectHandshake() { return m_worker->ConnectHandshake(); }
int CWriterCore::DownloadImage() { return m_worker->DownloadImage(); }
std::string CWriterCore::ImageError() const { return m_worker->Images().ImageError(); }
std::string CWriterCore::ImageErrorEnglish() const { return m_worker->Images().ImageErrorEnglish(); }
bool CWriterCore::LoadPreparedImage(std::vector<uint8_t> bytes, ImageInfo info) {
  return m_worker->Images().LoadPrepared(std::move(bytes), std::move(info));
}
ImageInfo CWriterCore::LoadedImageInfo() const { return m_worker->Images().LoadedImage(); }
std::string CWriterCore::LastImageSha256() const { return m_worker->Transformer().LastImageSha256(); }
int CWriterCore::FillPacket(int command, uint32_t param1) {
  const int number = m_worker->Link().FillPacket(command);
  m_worker->Link().Out().SetParam1(param1);
  return number;
}
void CWriterCore::SetCurrentCommand(int command) { m_worker->Link().m_nCurrentCommand.store(command); }
const IspLink& CWriterCore::Link() const { return m_worker->Link(); }
std::string CWriterCore::DevicePath() const { return m_worker->Link().DevicePath(); }
void CWriterCore::SetDevicePathForTest(const std::string& path) { m_worker->Link().SetDevicePath(path); }
std::weak_ptr<const void> CWriterCore::WorkerLifetime() const { return m_worker; }
bool CWriterCore::IsDeviceOpen() const { return m_worker->Link().IsDeviceOpen(); }
bool CWriterCore::IsConnecting() const { return State() == ConnState::Connecting; }
ConnState CWriterCore::State() const { return m_worker->Conn().State(); }
int CWriterCore::CommandCount() const { return m_worker->CommandCount(); }
int CWriterCore::QueuedCommand(int position) const { return m_worker->QueuedCommand(position); }
int CWriterCore::LastOpenError() const { return m_worker->Link().LastOpenError(); }
std::string CWriterCore::LastOpenFailurePath() const { return m_worker->Link().LastOpenFailurePath(); }
int CWriterCore::LastProgress() const { return m_worker->Transformer().LastProgress(); }
int CWriterCore::LastImageChecksum() const { return m_worker->Transformer().LastImageChecksum(); }
int CWriterCore::LastDeviceChecksum() const { return m_worker->Transformer().LastDeviceChecksum(); }
uint64_t CWriterCore::CommandsEnded() const { return m_worker->CommandsEnded(); }
int CWriterCore::LastCommandResult() const { return m_worker->LastCommandResult(); }
CommandEnd CWriterCore::LastCommandEnd() const { return m_worker->LastCommandEnd(); }
int CWriterCore::OnDeviceChange(unsigned event, unsigned deviceType, const std::string& path) {
  return m_worker->OnDeviceChange(event, deviceType, path);
}
int CWriterCore::QueryChecksum(uint32_t length, uint16_t* checksum) {
  return m_worker->Transformer().QueryChecksum(length, checksum);
}
int CWriterCore::ExtractFirmwareResource(const IResourceTable& module, int resourceId, const std::string& path) {
  return m_worker->Images().Extract(module, resourceId, path);
}
bool CWriterCore::WaitForCommandsEnded(uint64_t count, int timeoutMs) {
  return m_worker->WaitForCommandsEnded(count, timeoutMs);
}

}  // namespace quorlex
