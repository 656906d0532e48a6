<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Boxes</name>
    <message>
        <source>No Source</source>
        <translation>没有固件源</translation>
    </message>
    <message>
        <source>The image could not be prepared: %1.</source>
        <translation>无法准备固件映像：%1。</translation>
    </message>
    <message>
        <source>Time out!</source>
        <translation>超时！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>访问被拒绝</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>另一个程序正在使用它</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>权限不足</translation>
    </message>
    <message>
        <source>No such USB device</source>
        <translation>未找到 USB 设备</translation>
    </message>
    <message>
        <source>No such USB device
The writer at %1 was found but cannot be opened: %2. Close the program that is using it and try again.</source>
        <translation>未找到 USB 设备
已找到位于 %1 的烧录器，但无法打开：%2。请关闭正在使用它的程序，然后重试。</translation>
    </message>
    <message>
        <source>No such USB device
The writer at %1 was found but cannot be opened: %2. Install %3 (see the user guide) and plug the writer in again.</source>
        <translation>未找到 USB 设备
已找到位于 %1 的烧录器，但无法打开：%2。请安装 %3（参见用户指南），然后重新插入烧录器。</translation>
    </message>
    <message>
        <source>No such USB device
The writer at %1 was found but cannot be opened: %2. Plug the writer in again; quorlex-cli doctor tells more.</source>
        <translation>未找到 USB 设备
已找到位于 %1 的烧录器，但无法打开：%2。请重新插入烧录器；quorlex-cli doctor 可提供更多信息。</translation>
    </message>
    <message>
        <source>The image of this series is not the one that was checked; choose the series again.</source>
        <translation>此系列的固件映像不是经过检查的那一个；请重新选择系列。</translation>
    </message>
    <message>
        <source>The image of %1 is not the one that was checked; choose the series again.</source>
        <translation>%1 的固件映像不是经过检查的那一个；请重新选择系列。</translation>
    </message>
    <message>
        <source>Verification failed: the writer did not report its checksum (image checksum %1).</source>
        <translation>校验失败：烧录器未报告其校验和（映像校验和 %1）。</translation>
    </message>
    <message>
        <source>Verification failed: the writer&apos;s checksum %1 differs from the image&apos;s checksum %2.</source>
        <translation>校验失败：烧录器的校验和 %1 与映像的校验和 %2 不一致。</translation>
    </message>
    <message>
        <source>Download success!</source>
        <translation>下载成功！</translation>
    </message>
    <message>
        <source>Please choose [IC Serial]!</source>
        <translation>请选择 [IC 系列]！</translation>
    </message>
</context>
<context>
    <name>Images</name>
    <message>
        <source>%1 is malformed: line %2 is not &quot;SHA256 (name) = hash&quot;</source>
        <translation>%1 格式错误：第 %2 行不是“SHA256 (name) = hash”</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 is not &quot;hash  name&quot; as sha256sum writes it</source>
        <translation>%1 格式错误：第 %2 行不是 sha256sum 写出的“hash  name”格式</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 ends in a lone backslash</source>
        <translation>%1 格式错误：第 %2 行以单独的反斜杠结尾</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 has an unknown escape in its name</source>
        <translation>%1 格式错误：第 %2 行的文件名中含有未知的转义序列</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 has no SHA-256 of 64 hex digits</source>
        <translation>%1 格式错误：第 %2 行没有 64 位十六进制数字的 SHA-256</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 names no file</source>
        <translation>%1 格式错误：第 %2 行没有给出文件名</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 lists %3 a second time with another hash</source>
        <translation>%1 格式错误：第 %2 行再次列出 %3，但散列值不同</translation>
    </message>
    <message>
        <source>the firmware folder %1 is not a folder that can be read</source>
        <translation>固件文件夹 %1 不是可读取的文件夹</translation>
    </message>
    <message>
        <source>%1 is missing: this build takes only signed image folders</source>
        <translation>缺少 %1：此版本只接受已签名的映像文件夹</translation>
    </message>
    <message>
        <source>%1 does not verify: %2</source>
        <translation>%1 验证失败：%2</translation>
    </message>
    <message>
        <source>%1 and its signature are missing: this build takes only signed image folders</source>
        <translation>缺少 %1 及其签名：此版本只接受已签名的映像文件夹</translation>
    </message>
    <message>
        <source>this build carries no image for %1</source>
        <translation>此版本未附带 %1 的映像</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>%1 被拒绝：%2</translation>
    </message>
    <message>
        <source>%1 is not listed in %2</source>
        <translation>%1 未列在 %2 中</translation>
    </message>
    <message>
        <source>%1 has the SHA-256 %2, not the %3 that %4 lists</source>
        <translation>%1 的 SHA-256 为 %2，而不是 %4 中列出的 %3</translation>
    </message>
    <message>
        <source>no firmware file for resource %1</source>
        <translation>资源 %1 没有固件文件</translation>
    </message>
    <message>
        <source>firmware file %1</source>
        <translation>固件文件 %1</translation>
    </message>
    <message>
        <source>firmware file %1 is empty</source>
        <translation>固件文件 %1 为空</translation>
    </message>
    <message>
        <source>%1 is an ELF file: give the raw binary image</source>
        <translation>%1 是 ELF 文件：请提供原始二进制映像</translation>
    </message>
    <message>
        <source>%1 is a UF2 file: give the raw binary image</source>
        <translation>%1 是 UF2 文件：请提供原始二进制映像</translation>
    </message>
    <message>
        <source>%1 is an Intel HEX file: give the raw binary image</source>
        <translation>%1 是 Intel HEX 文件：请提供原始二进制映像</translation>
    </message>
    <message>
        <source>%1 is a Motorola S-record file: give the raw binary image</source>
        <translation>%1 是 Motorola S-record 文件：请提供原始二进制映像</translation>
    </message>
    <message>
        <source>stand-in</source>
        <translation>占位映像</translation>
    </message>
    <message>
        <source>listed</source>
        <translation>已列出</translation>
    </message>
    <message>
        <source>signed</source>
        <translation>已签名</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>未验证</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>已拒绝</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 为空</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, more than the %3 an image may hold</source>
        <translation>%1 有 %2 字节，超过了映像最多允许的 %3 字节</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes: too short for a flash image&apos;s vector table</source>
        <translation>%1 只有 %2 字节：不足以容纳闪存映像的向量表</translation>
    </message>
    <message>
        <source>%1 is no raw flash image: its first word %2 is no initial stack pointer in SRAM (0x20000000 and up)</source>
        <translation>%1 不是原始闪存映像：其第一个字 %2 不是位于 SRAM（0x20000000 及以上）的初始栈指针</translation>
    </message>
    <message>
        <source>%1 is no raw flash image: its second word %2 is no reset handler (the Thumb bit is clear)</source>
        <translation>%1 不是原始闪存映像：其第二个字 %2 不是复位处理程序（Thumb 位未置位）</translation>
    </message>
    <message>
        <source>%1 is no raw flash image: its reset handler %2 lies outside its %3 bytes</source>
        <translation>%1 不是原始闪存映像：其复位处理程序 %2 位于其 %3 字节之外</translation>
    </message>
    <message>
        <source>This build carries no firmware for %1: its built-in image is a stand-in. Give the maker&apos;s images: choose their folder with &quot;Firmware folder...&quot; in the window menu, or name it with --firmware-dir or QUORLEX_FIRMWARE_DIR.</source>
        <translation>此版本未附带 %1 的固件：其内置映像只是占位映像。请提供厂商的映像：在窗口菜单中用“固件文件夹...”选择其所在文件夹，或用 --firmware-dir 或 QUORLEX_FIRMWARE_DIR 指定。</translation>
    </message>
    <message>
        <source>no image with resource id %1 in this build</source>
        <translation>此版本中没有资源 ID 为 %1 的映像</translation>
    </message>
    <message>
        <source>the image with resource id %1 cannot be loaded</source>
        <translation>无法加载资源 ID 为 %1 的映像</translation>
    </message>
    <message>
        <source>no IC series at position %1</source>
        <translation>位置 %1 没有 IC 系列</translation>
    </message>
    <message>
        <source>the application-data folder cannot be determined or created</source>
        <translation>无法确定或创建应用程序数据文件夹</translation>
    </message>
    <message>
        <source>%1 was changed by another program while the image was prepared</source>
        <translation>准备映像期间，%1 被另一个程序修改</translation>
    </message>
    <message>
        <source>the prepared image of %1</source>
        <translation>%1 的已准备映像</translation>
    </message>
    <message>
        <source>%1 was refused</source>
        <translation>%1 被拒绝</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, which no image may hold</source>
        <translation>%1 有 %2 字节，任何映像都不允许这个大小</translation>
    </message>
    <message>
        <source>%1 has the SHA-256 %2, not the %3 that was checked</source>
        <translation>%1 的 SHA-256 为 %2，而不是经过检查的 %3</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>the trusted public key has more than one key line</source>
        <translation>受信任的公钥有不止一行密钥</translation>
    </message>
    <message>
        <source>the trusted public key is not a minisign public key</source>
        <translation>受信任的公钥不是 minisign 公钥</translation>
    </message>
    <message>
        <source>the trusted public key is not an Ed25519 minisign key</source>
        <translation>受信任的公钥不是 Ed25519 minisign 密钥</translation>
    </message>
    <message>
        <source>the signature library could not start</source>
        <translation>签名库无法启动</translation>
    </message>
    <message>
        <source>it is not a minisign signature file</source>
        <translation>它不是 minisign 签名文件</translation>
    </message>
    <message>
        <source>its signature algorithm is unknown</source>
        <translation>其签名算法未知</translation>
    </message>
    <message>
        <source>it was made with key %1, not with the trusted key %2</source>
        <translation>它是用密钥 %1 签名的，而不是受信任的密钥 %2</translation>
    </message>
    <message>
        <source>its signature does not match the signed file</source>
        <translation>其签名与被签名的文件不符</translation>
    </message>
    <message>
        <source>its trusted comment was changed after signing</source>
        <translation>其受信任注释在签名后被修改</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the value of %1 holds a control character</source>
        <translation>%1 的值含有控制字符</translation>
    </message>
    <message>
        <source>the folder of %1 cannot be made: %2</source>
        <translation>无法创建 %1 所在的文件夹：%2</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>无法替换 %1：%2</translation>
    </message>
    <message>
        <source>the environment variable %1</source>
        <translation>环境变量 %1</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%2 中的 %1</translation>
    </message>
    <message>
        <source>%1 is not an http or https address: %2</source>
        <translation>%1 不是 http 或 https 地址：%2</translation>
    </message>
</context>
<context>
    <name>UpdatePage</name>
    <message>
        <source>Ver %1</source>
        <translation>版本 %1</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>--base-url is not an http or https address: %1</source>
        <translation>--base-url 不是 http 或 https 地址：%1</translation>
    </message>
    <message>
        <source>%1: Ver %2  %3</source>
        <translation>%1：版本 %2  %3</translation>
    </message>
    <message>
        <source>%1: not found</source>
        <translation>%1：未找到</translation>
    </message>
    <message>
        <source>%1 of %2 packages not found under %3</source>
        <translation>在 %3 下未找到 %1 个软件包（共 %2 个）</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>IC Serial:</source>
        <translation>IC 系列:</translation>
    </message>
    <message>
        <source>Connection Check</source>
        <translation>连接检查</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Minimize the window</source>
        <translation>最小化窗口</translation>
    </message>
    <message>
        <source>Close Quorlex</source>
        <translation>关闭 Quorlex</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Show the software updates</source>
        <translation>显示软件更新</translation>
    </message>
    <message>
        <source>Back to the connection check</source>
        <translation>返回连接检查</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>连接状态</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>最小化(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Firmware folder...</source>
        <translation>固件文件夹(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;About Quorlex...</source>
        <translation>关于 Quorlex(&amp;A)...</translation>
    </message>
    <message>
        <source>Unplug simulated writer</source>
        <translation>拔出模拟烧录器</translation>
    </message>
    <message>
        <source>Plug in simulated writer</source>
        <translation>插入模拟烧录器</translation>
    </message>
    <message>
        <source>Firmware folder</source>
        <translation>固件文件夹</translation>
    </message>
    <message>
        <source>ZK37E Writer Software </source>
        <translation>ZK37E 烧录器软件 </translation>
    </message>
    <message>
        <source>ZK37E IDE Software </source>
        <translation>ZK37E IDE 软件 </translation>
    </message>
    <message>
        <source>ZK31 IDE Software </source>
        <translation>ZK31 IDE 软件 </translation>
    </message>
    <message>
        <source>ZK32 IDE Software </source>
        <translation>ZK32 IDE 软件 </translation>
    </message>
    <message>
        <source>ZK33 IDE Software </source>
        <translation>ZK33 IDE 软件 </translation>
    </message>
    <message>
        <source>ZK34 IDE Software </source>
        <translation>ZK34 IDE 软件 </translation>
    </message>
    <message>
        <source>Ver 1.0</source>
        <translation>版本 1.0</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>下载 %1</translation>
    </message>
    <message>
        <source>About Quorlex</source>
        <translation>关于 Quorlex</translation>
    </message>
    <message>
        <source>Quorlex, Version 1.2</source>
        <translation>Quorlex，版本 1.2</translation>
    </message>
    <message>
        <source>Writer firmware transform tool</source>
        <translation>烧录器固件转换工具</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>系列</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>映像</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>操作系统内存
或资源不足。</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>找不到指定的文件。</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>找不到指定的路径。</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>操作系统拒绝
访问指定的文件。</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>内存不足，无法完成操作。</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>.EXE 文件无效
（不是 Win32 .EXE 或 .EXE 映像有错误）。</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>发生共享冲突。</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>文件名关联
不完整或无效。</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>由于请求超时，
DDE 事务无法完成。</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE 事务失败。</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>由于正在处理其他 DDE 事务，
DDE 事务无法完成。</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>没有与给定文件扩展名
关联的应用程序。</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>找不到指定的动态链接库。</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>发生未知错误 (%1)。</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>无法打开超链接：

%1</translation>
    </message>
</context>
</TS>
