# bash completion for gmr-wordart
_gmr_wordart()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} prefix=
    # --opt=VALUE, whether or not readline split the word at "="
    if [[ $cur == --*=* ]]; then
        prev=${cur%%=*}
        prefix=$prev=
        cur=${cur#*=}
    elif [[ $cur == = ]]; then
        cur=
    elif [[ $prev == = && $COMP_CWORD -ge 2 ]]; then
        prev=${COMP_WORDS[COMP_CWORD-2]}
    fi
    COMPREPLY=()
    case $prev in
        --effect) COMPREPLY=($(compgen -W "striking common follow cycle up-down left-right" -- "$cur")) ;;
        --join) COMPREPLY=($(compgen -W "horizontal vertical" -- "$cur")) ;;
        --font) local IFS=$'\n'; COMPREPLY=($(compgen -W "$(fc-list : family 2>/dev/null | cut -d, -f1 | sort -u)" -- "$cur")) ;;
        --output) COMPREPLY=($(compgen -f -- "$cur")) ;;
        --size|--fg|--bg|--cycle) return ;;
        *)
            if [[ -n $prefix ]]; then
                return
            elif [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--font= --size= --bold --italic --effect= --fg= --bg= --cycle= --join= --crlf --output= --help
            --version" -- "$cur"))
                [[ ${COMPREPLY[0]} == *= ]] && compopt -o nospace 2>/dev/null
            else
                COMPREPLY=()
            fi
            return
            ;;
    esac
    [[ -n $prefix ]] && COMPREPLY=("${COMPREPLY[@]/#/$prefix}")
}
complete -o filenames -F _gmr_wordart gmr-wordart
